#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

namespace NewGame::DailyGame::DailyGame {

/// One cell of the month's grid.
class DayContents : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `Off` is a day that is still to come.
    enum StatusDay { Lock, Unlocked, Select, Success, Off };
    Q_ENUM(StatusDay)

    /// The day of the month; -1 for a cell before the first day or after the last.
    PUBLISHED(int, Number, number, -1)
    PUBLISHED(StatusDay, Status, status, Lock)
    PUBLISHED(bool, HasStar, hasStar)
    PUBLISHED(bool, IsToday, isToday)
    /// Where the day's star is, or will be.
    REFERENCE(QQuickItem, Star, star)
    REFERENCE(Animator, Animation, animation)

public:
    /// Celebrates the star that the day is about to get.
    void Confirm() const { Animation()->Play("LetterBlock_Confirm"); }

signals:
    void tapped();
};

} // namespace NewGame::DailyGame::DailyGame
