#pragma once

#include "daily/calendar/star_contents.h"
#include "platform/time/task.h"
#include "platform/widgets/animator.h"

namespace NewGame::DailyGame::DailyGame {

/// The bar of a month's stars, with a milestone for each chest.
class DailyReward : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, CurrentStar, currentStar)
    PUBLISHED(int, Total, total, 1)
    /// How far the bar has filled towards `CurrentStar`.
    PUBLISHED(double, Value, value)
    /// The parent of the milestones, which are in the order of the chests.
    REFERENCE(QQuickItem, StarRoot, starRoot)
    /// Where a flying star lands.
    REFERENCE(QQuickItem, StarIcon, starIcon)
    REFERENCE(Animator, Animation, animation)

public:
    StarContents* Milestone(int chest) const { return Milestones().at(chest); }

    /// Fills the bar: by its last star with `addon`, and otherwise from empty.
    void SetBar(int current, int total, bool addon);
    /// Lays the milestones out afresh, one after another.
    void Setup(bool faster);
    /// Greets a star that has landed.
    void Confirm() const { Animation()->Play("LetterBlock_Confirm2"); }

private:
    void OnEnable() override { Setup(false); }

    std::vector<StarContents*> Milestones() const;
    Task<> FillBar(bool addon);
    Task<> ShowMilestones(bool faster);

    Task<> fill_;
    Task<> layout_;
};

} // namespace NewGame::DailyGame::DailyGame
