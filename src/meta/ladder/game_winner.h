#pragma once

#include "core/timers/time_watch.h"
#include "meta/ladder/game_winner_data.h"
#include "meta/ladder/winner.h"
#include "ui/bars/progress_bar.h"

namespace Game::MyGame {

/// The weekly winner ladder: stages of won levels against the clock, each of which pays a chest. Its state is
/// class-wide, since levels are won while there is no menu; the component is its panel.
class GameWinner : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)
    /// Two countdowns: to the end of the week, and to the stage's deadline.
    REFERENCE(Game::Events::TimeWatch, Timer, timer)
    /// The stage's won levels.
    REFERENCE(Game::UI::ProgressBar, Bar, bar)
    PUBLISHED(bool, WeeklySupport, weeklySupport)

    /// Whether the menu's icon shows.
    PUBLISHED(bool, Icon, icon)
    /// Whether the stage's countdown shows, and what stands in its place when it does not.
    PUBLISHED(bool, HourTime, hourTime)
    PUBLISHED(QString, BeforeTimer, beforeTimer)
    PUBLISHED(QString, Level, level)
    PUBLISHED(QString, TextLevel, textLevel)
    PUBLISHED(QString, Text, text)
    PUBLISHED(QString, TipsText, tipsText)
    /// A chest is waiting to be collected.
    PUBLISHED(bool, HasChest, hasChest)
    PUBLISHED(QString, ChestIcon, chestIcon)
    /// The chest's `RewardLine`s.
    PUBLISHED(QVariantList, Rewards, rewards)

public:
    static constexpr int LEVEL_UNLOCK = 88;

    static inline Slot<GameWinner> Core;

    /// Adds the record's own form to its key's rule.
    static void Guard();

    /// A level has started: begins an attempt at the stage, unless one is running or a chest is in the way.
    static void SetTimerUnlock();
    /// Counts a won level. It is stored before this returns.
    static void Add();
    /// The ladder has not been started, or a chest is waiting.
    static bool IsCanOpen();
    /// The stage's deadline has passed.
    static bool IsFinished();

    Q_INVOKABLE void OpenUser();
    void OpenAuto();
    Q_INVOKABLE void Close();
    /// Pays the waiting chest.
    Q_INVOKABLE Task<> OnReward();
    /// The stage's countdown has run out.
    Q_INVOKABLE void OnCallback() { RestartValue(); }

signals:
    /// A chest has been collected, and the panel shows the next stage.
    void newLevelUnlockEvent();

private:
    void OnCreated() override;
    void OnStart() override;

    static WinnerStore Load();
    static void Save(const WinnerStore& store);
    /// Ends the attempt: the levels of the unfinished stage are lost.
    static void RestartStore(bool resetTimer);
    static void OnEvents(const QString& name);

    void Setup();
    Task<> SetupOnTrustedTime();
    WinnerStore CheckWeekly(WinnerStore store);
    Task<> RestartValue();
    Task<> Reopen();

    void WinnerUpdate();
    void ShowTip();
    QString Sentence() const;
    static QString GetText();

    static inline bool winnerUnlock_ = false;
    /// The stage's countdown is running; only then do won levels count.
    static inline bool winnerTimerUnlock_ = false;
    /// The level that was started while a chest waited; 0 for none.
    static inline int blockLevel_ = 0;
    /// A win has been handled since the menu was last seen.
    static inline bool isAdded_ = false;
    static inline Winner challenge_;
    static inline WinnerStore lastStore_;

    GameWinnerData winnerData_;
    bool isSetupStore_ = false;
};

} // namespace Game::MyGame
