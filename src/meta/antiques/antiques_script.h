#pragma once

#include "meta/antiques/antiques_list.h"
#include "meta/antiques/list_jumps.h"
#include "meta/antiques/story_mode.h"

/// The list of the antiques, one for each finished chapter, and the menu's badge for the newest tale.
class AntiquesScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, ListRoot, listRoot)
    REFERENCE(QQuickItem, ScrollView, scrollView)
    REFERENCE(QQuickItem, ListParent, listParent)
    /// The template of a row, and the row that announces more.
    REFERENCE(QQmlComponent, List, rowTemplate)
    REFERENCE(AntiquesList, SoonList, soonList)
    REFERENCE(StoryMode, Story, story)
    PUBLISHED(QString, EmptyList, emptyList)

    PUBLISHED(int, RowCount, rowCount)
    /// Where the view has the list, from 0 at the bottom, which holds chapter 1, to 1 at the top.
    PUBLISHED(double, Position, position)
    PUBLISHED(bool, TopButton, topButton)
    PUBLISHED(bool, DownButton, downButton)

    /// The newest tale has not been rated yet.
    PUBLISHED(bool, MenuRead, menuRead)
    PUBLISHED(QString, StoryTitle, storyTitle)

public:
    static inline Slot<AntiquesScript> Core;

    static bool IsReading() { return Core && Core->Story()->isVisible(); }
    /// The list or the reader shows.
    static bool IsShown() { return IsReading() || (Core && Core->ListRoot()->isVisible()); }

    /// Only a `fast` opening works while the menu is busy.
    Q_INVOKABLE Task<> Open(bool fast = false);
    Q_INVOKABLE void Close();
    Q_INVOKABLE void OnReadLastStory();
    Q_INVOKABLE Task<> FastTopDown(bool up);

signals:
    void scrollTo(double position);

private:
    void OnCreated() override;
    void OnStart() override { StorySetup(); }
    void OnFrame() override;

    Task<> StorySetup();
    Task<> Setup();

    std::vector<AntiquesList*> lists_;
    /// The row whose unlock effect is still to play.
    AntiquesList* effectRow_ = nullptr;
    /// The position of the newest unlocked antique.
    double currentScroll_ = 0;
    ListJumps jumps_;
    bool pauseTopDown_ = false;
    bool isOpening_ = false;
};
