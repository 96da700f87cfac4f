#pragma once

#include "platform/widgets/animator.h"

#include <QQuickItem>

namespace NewGame::DailyGame::Password {

/// One day in the strip of the daily series.
class DayContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Look { NormalDay, CurrentDay, VictoryDay, GiftDay };
    Q_ENUM(Look)

    /// The day's number.
    PUBLISHED(int, IsDay, isDay)
    /// It is the day on offer.
    PUBLISHED(bool, IsCurrent, isCurrent)
    PUBLISHED(Look, Icon, icon, NormalDay)
    /// It shows the mark of a day that is behind the player.
    PUBLISHED(bool, Passed, passed)
    /// It shows a gift, and which of the cycle.
    PUBLISHED(bool, IsGift, isGift)
    PUBLISHED(int, GiftIcon, giftIcon)
    /// It glows while its gift opens.
    PUBLISHED(bool, Victory, victory)
    /// Has the state "FadeOut".
    REFERENCE(Animator, Gift, gift)

public:
    void SetDay(bool filled, bool gift)
    {
        SetIsGift(gift);
        SetPassed(filled);
    }
};

} // namespace NewGame::DailyGame::Password
