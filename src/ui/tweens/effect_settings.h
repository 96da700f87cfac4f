#pragma once

#include "platform/scene/properties.h"
#include "ui/tweens/moving_now.h"

/// The eases for QML: `Eases.OutBack`.
namespace Eases {
Q_NAMESPACE
QML_ELEMENT

// clang-format off
enum Kind {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on
Q_ENUM_NS(Kind)

static_assert(InOutFlash == static_cast<int>(Ease::InOutFlash));

} // namespace Eases

namespace Game::Events {

/// A `MovingNow` as a view writes it down. Times are in seconds.
class EffectSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(double, Duration, duration)
    PUBLISHED(double, DelayDuration, delayDuration)
    PUBLISHED(double, PauseDuration, pauseDuration)
    /// The stagger between the copies of a `MoveEvent`.
    PUBLISHED(double, TimeInARow, timeInARow)
    PUBLISHED(double, Amplitude, amplitude)
    PUBLISHED(double, Period, period)
    PUBLISHED(QPointF, Curve, curve)
    /// One of `Eases`.
    PUBLISHED(int, EaseType, easeType)
    PUBLISHED(QPointF, Spread, spread)
    PUBLISHED(QPointF, EndSpread, endSpread)

public:
    Effects::MovingNow Moving() const
    {
        return {.Duration = Seconds(Duration()),
                .DelayDuration = Seconds(DelayDuration()),
                .PauseDuration = Seconds(PauseDuration()),
                .Amplitude = Amplitude(),
                .Period = Period(),
                .Curve = Curve(),
                .EaseType = static_cast<Ease>(EaseType()),
                .Spread = Spread(),
                .EndSpread = EndSpread()};
    }
};

} // namespace Game::Events
