/*
 * Lends pictures from a queue, filled once at creation, to flights towards a stored point. Animate
 * takes one per turn and starts Fly without awaiting it, so flights overlap; Fly hides the picture
 * on arrival, queues it again and then reports. Arrivals are counted per Animate call, while the
 * callback is read on arrival and shared by every flight.
 */
#include "ui/tweens/coins_manager.h"

#include "platform/device/random.h"
#include "platform/scene/items.h"

namespace Game::Effects {

Task<> CoinsManager::Animate(QPointF position, double scale, int amount)
{
    const auto arrivals = std::make_shared<int>(0);
    for (int turn = 0; turn < amount; ++turn) {
        if (!stuffQueue_.isEmpty()) {
            QQuickItem* coin = stuffQueue_.dequeue();
            coin->setScale(scale);
            Fly(coin, position, arrivals, amount);
        }
        co_await Motion::Pause(Seconds(DelayDisplay()));
    }
}

void CoinsManager::AddValues(QPointF position, double scale, int amount, CoinsAnimationDelegate callback)
{
    Animate(position, scale, amount);
    Callback = std::move(callback);
}

void CoinsManager::TargetUpdate(QQuickItem* target)
{
    SetTarget(target);
    // Taken once, so flights head for this point even if the target moves later; call this again
    // to follow it.
    targetPosition_ = CentreOf(target);
}

void CoinsManager::OnCreated()
{
    TargetUpdate(Target());
    PrepareObjects();
}

void CoinsManager::PrepareObjects()
{
    for (int made = 0; made < MaxObject(); ++made)
        stuffQueue_.enqueue(Instantiate(AnimatedObjectTemplate(), this, {{"visible", false}}));
}

Task<> CoinsManager::Fly(QQuickItem* coin, QPointF position, std::shared_ptr<int> arrivals, int amount)
{
    MovingNow moving = Effect()->Moving();
    moving.Duration = Seconds(Platform::Random::Between(MinAnimDuration(), MaxAnimDuration()));
    co_await moving.MovingAnObjectNoLocal(coin, position, targetPosition_, coin->scale());

    coin->setVisible(false);
    // Queued before the callback runs, so that a flight started from there can already use this
    // picture.
    stuffQueue_.enqueue(coin);
    if (TargetCollectedEffect()) {
        Reactivate(TargetCollectedEffect());
        if (TargetAnimator() && !TargetAnimator()->Current().isEmpty())
            TargetAnimator()->Play(TargetAnimator()->Current());
    }
    if (CountValue())
        SetValueChanged(ValueChanged() + 1);
    ++*arrivals;
    if (const CoinsAnimationDelegate callback = Callback)
        callback(*arrivals, *arrivals == amount);
}

} // namespace Game::Effects
