/*
 * Turns one set of motion settings into running tweens. The public operations copy the settings or
 * the timing into a file-local coroutine, so the struct may change or go away while they run. Run
 * feeds blended values to a callback, RunOnItem applies them to an item first, and RunMove and
 * RunWand hand the item to the Motion functions. Value operations take their ease from
 * ValueTiming, RunMove from ObjectTiming.
 */
#include "ui/tweens/moving_now.h"

#include "platform/scene/items.h"

#include <QPointer>

namespace Game::Effects {
namespace {

using Motion::Space;

constexpr int LoopLegs = 20;
constexpr double WandShake = 0.2;

template <typename Value>
Value Blend(const Value& start, const Value& end, double share)
{
    // Whole numbers round the distance covered: from 10 to 20 at share 0.26 it is 2.6, which gives
    // 13.
    if constexpr (std::integral<Value>)
        return start + static_cast<Value>(std::nearbyint(static_cast<double>(end - start) * share));
    else
        return start + (end - start) * share;
}

QColor Blend(const QColor& start, const QColor& end, double share)
{
    const auto channel = [&](float (QColor::*of)() const) {
        // Some eases overshoot, and the clamp keeps each channel in the 0 to 1 that QColor takes.
        return std::clamp(std::lerp((start.*of)(), (end.*of)(), static_cast<float>(share)), 0.F, 1.F);
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

QString Blend(const QString& start, const QString& end, double share)
{
    // From "abcd" to "xy", share 0.5 writes 2 letters and gives "xycd", 0.75 gives "xyd" and 1
    // gives "xy". The longer length counts, so the rest of a longer start text is wiped too.
    const auto written = Blend<qsizetype>(0, std::max(start.size(), end.size()), std::clamp(share, 0.0, 1.0));
    return end.left(written) + start.mid(written);
}

// Needs at least one key; ValueTiming passes two or more. Shares are stretched over the last key's
// time: with keys (0, 0), (1, 0.8) and (2, 1), share 0.25 is time 0.5 and gives 0.4, and share
// 0.75 is time 1.5 and gives 0.9.
EaseCurve KeyedCurve(std::vector<QPointF> keys)
{
    return [keys = std::move(keys)](double share) {
        const double time = share * keys.back().x();
        // The first key later than time, so the two keys around it differ in time and the division
        // below is never by zero, even when keys share a time.
        const auto next = std::ranges::upper_bound(keys, time, {}, &QPointF::x);
        if (next == keys.begin() || next == keys.end())
            return (next == keys.begin() ? keys.front() : keys.back()).y();
        const QPointF last = *std::prev(next);
        return std::lerp(last.y(), next->y(), (time - last.x()) / (next->x() - last.x()));
    };
}

template <typename Callback, typename... Arguments>
void Tell(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

template <typename Value>
Task<> Run(QObject* owner, Timing timing, Value start, Value end, ValueDelegate<Value> callback)
{
    co_await Tween(owner, timing, [=](double share) { Tell(callback, Blend(start, end, share), false); });
    // Sent without Blend, so the last value is exactly the end, whatever the ease or rounding
    // gave.
    Tell(callback, end, true);
}

Task<> RunSpread(QObject* owner, MovingNow how, QVector3D start, QVector3D end, Vector3Delegate callback)
{
    start += QVector3D(Motion::RandomOffset(how.Spread));
    co_await Motion::Pause(how.PauseDuration);
    end += QVector3D(Motion::RandomOffset(how.EndSpread));
    co_await Run(owner, how.ValueTiming(), start, end, callback);
}

Task<> RunOnItem(QQuickItem* item, Timing timing, std::function<void(double)> apply, ObjectDelegate callback)
{
    co_await Tween(item, timing, [=](double share) {
        apply(share);
        Tell(callback, item, false);
    });
    Tell(callback, item, true);
}

Task<> RunScale(QQuickItem* item, MovingNow how, double scale, ObjectDelegate callback)
{
    co_await Motion::Pause(how.PauseDuration);
    const auto apply = [=, start = item->scale()](double share) { item->setScale(Blend(start, scale, share)); };
    co_await RunOnItem(item, how.ValueTiming(), apply, callback);
}

bool SplitsAxes(const MovingNow& how)
{
    return how.Curve.x() > 0 || how.Curve.y() > 0;
}

Task<> RunMove(QQuickItem* item, MovingNow how, QPointF position, Space space, QPointF target, double scale,
               MoveAnimationDelegate callback)
{
    item->setVisible(true);
    SetCentre(item, position + Motion::RandomOffset(how.Spread));
    co_await Motion::Pause(how.PauseDuration);

    target += Motion::RandomOffset(how.EndSpread);
    // This gets only a duration, so the scaling begins while the move may still be waiting out its
    // DelayDuration.
    ScaleTo(item, scale, {how.Duration});
    Timing timing = how.ObjectTiming();
    if (SplitsAxes(how)) {
        // A factor below 1 counts as 1 and cannot slow an axis: Curve (2, 0) with a Duration of
        // 0.6 s gives 0.3 s sideways and 0.6 s vertically.
        timing.Duration /= std::max(how.Curve.y(), 1.0);
        co_await Motion::MoveAxes(item, space, target, {how.Duration / std::max(how.Curve.x(), 1.0)}, timing);
    } else {
        co_await Motion::Move(item, space, target, timing);
    }
    Tell(callback, item);
}

Task<> RunWand(QQuickItem* item, MovingNow how, QPointF target, double scale, MoveAnimationDelegate callback)
{
    ScaleTo(item, scale, {how.Duration});
    co_await Motion::WandFlight(item, target, how.Duration, how.DelayDuration, WandShake);
    Motion::SettleWand(item, target, how.Duration);
    callback(item);
}

MoveAnimationDelegate AfterRestarting(QPointer<QQuickItem> effect, MoveAnimationDelegate callback)
{
    // The effect can die during the flight; the restart is then skipped and the callback still
    // runs.
    return [effect = std::move(effect), callback = std::move(callback)](QQuickItem* item) {
        if (effect)
            Reactivate(effect);
        Tell(callback, item);
    };
}

} // namespace

// Names the two members whose defaults are not zero and leaves the rest to their defaults, so a
// new member with another default must be named here too.
void MovingNow::Reset()
{
    *this = {.Duration = 0s, .Amplitude = 0};
}

Timing MovingNow::ObjectTiming() const
{
    return {Duration, CurveOf(EaseType, Amplitude, Period), DelayDuration};
}

Timing MovingNow::ValueTiming() const
{
    return AdvanceCurve.size() < 2 ? ObjectTiming() : Timing{Duration, KeyedCurve(AdvanceCurve), DelayDuration};
}

Task<> MovingNow::ChangeValue(QObject* owner, int start, int end, NumberDelegate callback) const
{
    return Run(owner, ValueTiming(), start, end, std::move(callback));
}

Task<> MovingNow::ChangeValue(QObject* owner, qint64 start, qint64 end, LongDelegate callback) const
{
    return Run(owner, ValueTiming(), start, end, std::move(callback));
}

Task<> MovingNow::ChangeValue(QObject* owner, double start, double end, FloatDelegate callback) const
{
    return Run(owner, ValueTiming(), start, end, std::move(callback));
}

Task<> MovingNow::ChangeValue(QObject* owner, QPointF start, QPointF end, Vector2Delegate callback) const
{
    return Run(owner, ValueTiming(), start, end, std::move(callback));
}

Task<> MovingNow::ChangeValue(QObject* owner, QColor start, QColor end, ColorDelegate callback) const
{
    return Run(owner, ValueTiming(), start, end, std::move(callback));
}

Task<> MovingNow::ChangeValue(QObject* owner, QString start, QString end, StringDelegate callback) const
{
    return Run(owner, ValueTiming(), std::move(start), std::move(end), std::move(callback));
}

Task<> MovingNow::ChangeValue(QObject* owner, QVector3D start, QVector3D end, Vector3Delegate callback) const
{
    return RunSpread(owner, *this, start, end, std::move(callback));
}

Task<> MovingNow::ChangeValue(QQuickItem* start, QQuickItem* end, ObjectDelegate callback) const
{
    auto follow = [start, from = CentreOf(start), end = QPointer(end), to = CentreOf(end)](double share) mutable {
        // If the end item dies on the way, the flight goes on to its last known centre.
        if (end)
            to = CentreOf(end);
        SetCentre(start, Blend(from, to, share));
    };
    return RunOnItem(start, ValueTiming(), std::move(follow), std::move(callback));
}

Task<> MovingNow::ChangeValueLoop(QObject* owner, QVector3D start, QVector3D end, Vector3Delegate callback) const
{
    Timing timing = ValueTiming();
    timing.Duration *= LoopLegs;
    timing.Curve = [leg = timing.Curve](double share) {
        // Folds the share into legs that run up and down: with 20 legs, share 0.025 gives 0.5,
        // 0.05 gives 1 and 0.075 gives 0.5 again. Each leg lasts the full Duration, so 0.5 s makes
        // 10 s in all.
        return leg(1 - std::abs(1 - std::fmod(share * LoopLegs, 2.0)));
    };
    return Run(owner, std::move(timing), start, end, std::move(callback));
}

Task<> MovingNow::MovingAnObject(QQuickItem* item, QPointF position, QPointF target, double scale,
                                 MoveAnimationDelegate callback) const
{
    return RunMove(item, *this, position, Space::Local, target, scale, std::move(callback));
}

Task<> MovingNow::MovingAnObjectNoLocal(QQuickItem* item, QPointF position, QPointF target, double scale,
                                        MoveAnimationDelegate callback) const
{
    return RunMove(item, *this, position, Space::Canvas, target, scale, std::move(callback));
}

Task<> MovingNow::ObjectAnimation(QQuickItem* item, QPointF position, QPointF target, double scale,
                                  QQuickItem* collectedEffect, MoveAnimationDelegate callback) const
{
    if (SplitsAxes(*this))
        KillTweens(item);
    // Changed in a copy, so the settings keep their own pause and end spread.
    MovingNow direct = *this;
    direct.PauseDuration = 0s;
    direct.EndSpread = {};
    return direct.MovingAnObject(item, position, target, scale,
                                 AfterRestarting(collectedEffect, std::move(callback)));
}

Task<> MovingNow::MagicWand(QQuickItem* item, QPointF target, double scale, QQuickItem* collectedEffect,
                            MoveAnimationDelegate callback) const
{
    return RunWand(item, *this, target, scale, AfterRestarting(collectedEffect, std::move(callback)));
}

Task<> MovingNow::ObjectScale(QQuickItem* item, double scale, ObjectDelegate callback) const
{
    return RunScale(item, *this, scale, std::move(callback));
}

} // namespace Game::Effects
