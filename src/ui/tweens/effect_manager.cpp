/*
 * Runs moves and shakes on one item as awaitable tasks. MovingAnObject shows the item, scatters
 * its start, runs the scaling and the move side by side, and reports only when the move has
 * arrived; MovingAnObject2 starts its shrinking and settling after the flight and does not wait
 * for them.
 */
#include "ui/tweens/effect_manager.h"

#include "platform/scene/items.h"

namespace Game::Effects {
namespace {

constexpr double WandShake = 0.25;
constexpr double WandEndScale = 0.2;

} // namespace

Task<> EffectManager::MovingAnObject(QQuickItem* item, QPointF position, QPointF target, double scale,
                                     QPointer<QQuickItem> collectedEffect, MoveAnimationDelegate callback)
{
    using Motion::Space;
    const Timing timing = Effect()->Moving().ObjectTiming();
    Callback = std::move(callback);
    item->setVisible(true);
    SetCentre(item, position + Motion::RandomOffset(Effect()->Spread()));

    if (Curve() > 0)
        KillTweens(item);
    ScaleTo(item, scale, {timing.Duration});
    // With Curve 2 and a duration of 0.5 s, the sideways part arrives in 0.25 s and the vertical
    // part in 0.5 s after its delay.
    if (Curve() > 0)
        co_await Motion::MoveAxes(item, Space::Local, target, {timing.Duration / Curve()}, timing);
    else
        co_await Motion::Move(item, Space::Local, target, timing);

    if (collectedEffect)
        Reactivate(collectedEffect);
    if (const MoveAnimationDelegate latest = Callback)
        latest(item);
}

Task<> EffectManager::MovingAnObject2(QQuickItem* item, QPointF target)
{
    const MovingNow moving = Effect()->Moving();
    co_await Motion::WandFlight(item, target, moving.Duration, moving.DelayDuration, WandShake);
    ScaleTo(item, WandEndScale, {moving.Duration});
    Motion::SettleWand(item, target, moving.Duration);
}

Task<> EffectManager::ShakeObject(QQuickItem* item, double seconds, double strength)
{
    item->setVisible(true);
    co_await Motion::ShakePosition(item, Seconds(seconds), strength);
}

} // namespace Game::Effects
