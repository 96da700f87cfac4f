/*
 * Builds flights out of separate tweens for sideways movement, height and scale; giving the two
 * axes different lengths is what bends the path. Most flights wait out their delay, read the
 * target's place and go through Curve, which first ends the item's earlier tweens. The tween that
 * is awaited decides when a flight ends, so the others may still be running when the caller
 * resumes.
 */
#include "ui/effects/do_move.h"

#include "platform/device/log.h"
#include "platform/device/random.h"
#include "platform/scene/items.h"
#include "ui/tweens/motion.h"

#include <QLineF>

namespace DOMove {
namespace {

/// How much sooner the height of a `Special` flight arrives.
constexpr double RiseFactor = 1.25;
/// How much longer the height of a first leg takes when it lags.
constexpr double LagFactor = 1.6;

QPointF PlaceOf(const Target& target, const QQuickItem* from)
{
    // Without a target the item's own centre is the destination, so it stays in place.
    return CentreOf(target ? target.data() : from);
}

/// Clockwise, on the canvas.
double AngleOf(const QQuickItem* item)
{
    // Adds up the rotations of the item and all its parents; a null item gives 0, which also ends
    // the recursion.
    return item ? item->rotation() + AngleOf(item->parentItem()) : 0;
}

Platform::FrameWait GamePause(Seconds length)
{
    return length > 0s ? GameDelay(length) : Motion::Pause(0s);
}

/// Takes the item over from any earlier flight. The task is that of the vertical move.
Task<> Curve(QQuickItem* from, QPointF to, Seconds x, Seconds y)
{
    KillTweens(from);
    return Motion::MoveAxes(from, Motion::Space::Canvas, to, {x}, {y});
}

Task<> CurveAndScale(QQuickItem* from, QPointF to, Seconds x, Seconds y, double scale, Seconds scaling)
{
    // Curve has to come first, since its KillTweens would also end a scaling already begun. The
    // returned task is that of the scaling, so awaiting it does not wait for the move.
    Curve(from, to, x, y);
    return ScaleTo(from, scale, {scaling});
}

Task<> TwoLegs(QQuickItem* from, QPointF stepA, std::function<std::optional<QPointF>()> stepB, Seconds speed,
               double scale, double lag)
{
    // With a speed of 1 s and a lag of 1.6, this wait ends after 1 s, and the height's last 0.6 s
    // fall into the rest before the second leg. `stepB` is called only now, so a moving target is
    // read at the end of the first leg.
    co_await CurveAndScale(from, stepA, speed, speed * lag, scale, speed);
    if (const std::optional<QPointF> end = stepB())
        co_await MoveTo(from, *end, {.Duration = speed, .StartDelay = 1s});
    Platform::Log::Info("full");
}

auto UnlessNull(QPointF point)
{
    // QPointF::isNull is true at (0, 0), so the canvas origin cannot be a second stop.
    return [point] { return point.isNull() ? std::nullopt : std::optional(point); };
}

Task<> HideAfter(QQuickItem* item, Seconds time)
{
    co_await GameDelay(time);
    item->setVisible(false);
}

} // namespace

Task<MoveCall> Normal(QQuickItem* from, Target to, Seconds delay, Seconds speed, double scale)
{
    co_await Motion::Pause(delay);
    // With a scale of 0.5 and a speed of 2 s, the caller resumes after 0.5 s and the item flies on
    // for another 1.5 s.
    co_await CurveAndScale(from, PlaceOf(to, from), speed, speed, scale, Seconds(scale));
    co_return {from, to};
}

Task<MoveCall> Special(QQuickItem* from, Target to, Seconds delay, Seconds speed, double scale)
{
    co_await Motion::Pause(delay);
    // A speed of 1 s brings the height home in 0.8 s.
    co_await CurveAndScale(from, PlaceOf(to, from), speed, speed / RiseFactor, scale, Seconds(scale));
    co_return {from, to};
}

Task<MoveCall> Special2(QQuickItem* from, Target to, Seconds delay, Seconds speed, double scale)
{
    co_await Motion::Pause(delay);
    // The task is kept and awaited last, so that turning and scaling run beside the move. It
    // follows the height, the slower axis: at 1.75 s, sideways takes 1 s.
    const Task<> move = Curve(from, PlaceOf(to, from), speed / 1.75, speed);
    // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
    // becomes +20, and the item turns to 370.
    RotateTo(from, from->rotation() + std::remainder(AngleOf(to) - AngleOf(from), 360), {speed});
    ScaleTo(from, scale, {Seconds(scale)});
    co_await move;
    co_return {from, to};
}

Task<MoveCall> SpecialLine(QQuickItem* from, QPointF toA, Target toB, Seconds delay, Seconds speed, double scale)
{
    co_await GamePause(delay);
    Curve(from, toA, speed, speed / RiseFactor);
    // A tween and not a wait, so that a later flight cancels this one during its rest too.
    co_await Tween(from, {speed + 0.1s}, [](double) {});
    // `toB` is looked up here, after the first leg and the rest. Only this leg scales the item.
    co_return co_await Normal(from, toB, 0s, speed, scale);
}

Task<> AddMovementLocal(QQuickItem* from, QPointF to, Seconds delay, Seconds speed)
{
    // The item's earlier tweens are ended after this pause and not before it, so an earlier flight
    // goes on during the delay.
    co_await Motion::Pause(delay + 30ms);
    KillTweens(from);
    co_await Motion::Move(from, Motion::Space::Local, to, {speed});
}

Task<DOCall> AddMovement(QQuickItem* from, Target to, Seconds speed, double scale, int score)
{
    // This flight ends with the height. At a speed of 1 s and a scale of 0.5 that is after 0.5 s,
    // while sideways and scaling take the full second.
    const Task<> move = Curve(from, PlaceOf(to, from), speed, speed * scale);
    ScaleTo(from, scale, {speed});
    co_await move;
    co_return {from, to, score};
}

Task<DOCall> AddMovementCoins(QQuickItem* from, Target to, Seconds speed, double scale, Seconds delay, qint64 score,
                              int coinsLength, bool remove)
{
    co_await GamePause(delay);
    KillTweens(from);
    // The line is fixed at take-off, so the path does not follow a target that moves later.
    const QLineF line(CentreOf(from), PlaceOf(to, from));
    const double dip = Platform::Random::Between(0.75, 2) * WorldUnit;
    Tween(from, {speed}, [=](double share) {
        // The factor 4s(1-s) is 0 at both ends and 1 halfway, so the coin is deepest, by `dip`, at
        // half time. The current x is written back unchanged, because the sideways tween below
        // drives it.
        SetCentre(from, {CentreOf(from).x(), line.pointAt(share).y() + dip * 4 * share * (1 - share)});
    });
    // The random divisor spreads coins that start together: for a speed of 1 s, sideways takes
    // between about 0.51 s and 1.33 s.
    MoveXTo(from, line.x2(), {speed / Platform::Random::Between(0.751, 1.951)});
    co_await ScaleTo(from, scale, {speed});
    co_return {from, to, score, coinsLength, remove};
}

Task<DOCall> AddMovement(QQuickItem* from, Target to, Seconds speed, double scale, Seconds delay, qint64 score,
                         int coinsLength, bool remove)
{
    co_await GamePause(delay);
    // Sideways arrives first: at a speed of 1.5 s it takes 1 s, and the height takes the full
    // time.
    co_await CurveAndScale(from, PlaceOf(to, from), speed / 1.5, speed, scale, speed);
    co_return {from, to, score, coinsLength, remove};
}

Task<DOCall> AddMovement(QQuickItem* from, QPointF to, Seconds speed, double scale, Seconds delay, qint64 score,
                         int coinsLength, bool successScore)
{
    co_await GamePause(delay);
    co_await CurveAndScale(from, to, speed, speed, scale, speed);
    // There is no target item to report, and `successScore` travels in the field named `Remove`.
    co_return {from, nullptr, score, coinsLength, successScore};
}

Task<> AddMovement(QQuickItem* from, Target stepA, Target stepB, Seconds speed, double scale, Seconds delay,
                   bool fixedMove)
{
    co_await GamePause(delay);
    // Runs after the first leg. The guarded pointer is tested then, so a target destroyed on the
    // way leaves out the second leg.
    const auto end = [stepB] { return stepB ? std::optional(CentreOf(stepB)) : std::nullopt; };
    co_await TwoLegs(from, PlaceOf(stepA, from), end, speed, scale, fixedMove ? 1 : LagFactor);
}

Task<> AddMovementFixed(QQuickItem* from, QPointF stepA, QPointF stepB, Seconds speed, double scale)
{
    return TwoLegs(from, stepA, UnlessNull(stepB), speed, scale, 1);
}

Task<> AddMovement(QQuickItem* from, QPointF stepA, QPointF stepB, Seconds speed, double scale)
{
    // Differs from AddMovementFixed only in the lag, which bends the first leg.
    return TwoLegs(from, stepA, UnlessNull(stepB), speed, scale, LagFactor);
}

Task<> AddMovementV2(QQuickItem* from, Target to, Seconds speed, double scale, Seconds waitTime,
                     Seconds deactiveTime, QPointF offset)
{
    co_await GamePause(waitTime);
    // The offset also applies without a target, and then counts from the item's own centre.
    co_await CurveAndScale(from, PlaceOf(to, from) + offset, speed, speed * 1.5, scale, speed);
    // Not awaited: the caller resumes when the scaling ends, and the item is hidden later.
    HideAfter(from, deactiveTime);
}

} // namespace DOMove
