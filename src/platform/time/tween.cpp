/*
 * Runs every tween as a coroutine that applies its curve once a frame. The item helpers go through
 * TweenItem, which turns the curve's share into a value between start and target. Tween keeps one
 * named child per target as the owner of its tasks, and KillTweens cancels by that owner.
 */
#include "platform/time/tween.h"

#include "platform/scene/items.h"

using Platform::FrameClock::GameTime;

namespace {

const QString TweenOwnerName = QStringLiteral("tweens");

/// Tweens belong to a child of their target, so that killing them spares the target's other tasks.
QObject* FindTweenOwner(const QObject* target)
{
    return target->findChild<QObject*>(TweenOwnerName, Qt::FindDirectChildrenOnly);
}

// The body does not use the owner, but the task's promise takes its first argument as the owner.
// Without it, neither the target's death nor KillTweens would end the tween.
Task<> RunTween(QObject* /*owner*/, Timing timing, std::function<void(double)> apply)
{
    const Seconds start = GameTime() + timing.StartDelay;
    for (double share = 0; share < 1;) {
        co_await Platform::FrameWait([start] { return GameTime() >= start; });
        // Half a second into a two-second tween the share is 0.25. The cap at 1 makes the last
        // call land on the curve's end, and a zero duration gets there in a single call without
        // dividing by zero.
        share = timing.Duration > 0s ? std::min(1.0, (GameTime() - start) / timing.Duration) : 1;
        apply(timing.Curve(share));
    }
}

template <typename Value, typename Get, typename Set>
Task<> TweenItem(QQuickItem* item, Value to, Timing timing, Get get, Set set)
{
    // The start value lives in the closure and is read at the first call, which comes only after
    // the start delay.
    return Tween(item, std::move(timing), [=, from = std::optional<Value>()](double share) mutable {
        if (!from)
            from = std::invoke(get, item);
        // The share may pass 1 on a back ease: going from 100 to 200, a share of 1.1 gives 210.
        std::invoke(set, item, *from + (to - *from) * share);
    });
}

} // namespace

Task<> Tween(QObject* target, Timing timing, std::function<void(double)> apply)
{
    QObject* owner = FindTweenOwner(target);
    if (!owner) {
        owner = new QObject(target);
        owner->setObjectName(TweenOwnerName);
    }
    return RunTween(owner, std::move(timing), std::move(apply));
}

void KillTweens(QObject* target)
{
    if (const QObject* owner = FindTweenOwner(target))
        Platform::CancelTasks(owner);
}

Task<> MoveTo(QQuickItem* item, QPointF centre, Timing timing)
{
    return TweenItem(item, centre, std::move(timing), CentreOf, SetCentre);
}

Task<> MoveXTo(QQuickItem* item, double x, Timing timing)
{
    // The other coordinate is read afresh at each step, so MoveXTo and MoveYTo can run on one item
    // together.
    return TweenItem(
        item, x, std::move(timing), [](QQuickItem* moved) { return CentreOf(moved).x(); },
        [](QQuickItem* moved, double value) { SetCentre(moved, {value, CentreOf(moved).y()}); });
}

Task<> MoveYTo(QQuickItem* item, double y, Timing timing)
{
    return TweenItem(
        item, y, std::move(timing), [](QQuickItem* moved) { return CentreOf(moved).y(); },
        [](QQuickItem* moved, double value) { SetCentre(moved, {CentreOf(moved).x(), value}); });
}

Task<> ScaleTo(QQuickItem* item, double scale, Timing timing)
{
    return TweenItem(item, scale, std::move(timing), &QQuickItem::scale, &QQuickItem::setScale);
}

Task<> RotateTo(QQuickItem* item, double degreesClockwise, Timing timing)
{
    return TweenItem(item, degreesClockwise, std::move(timing), &QQuickItem::rotation, &QQuickItem::setRotation);
}

Task<> FadeTo(QQuickItem* item, double opacity, Timing timing)
{
    return TweenItem(item, opacity, std::move(timing), &QQuickItem::opacity, &QQuickItem::setOpacity);
}
