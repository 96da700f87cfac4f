/*
 * Fires signals after a delay, for one timer or a list of them. Enabling stores the clock's
 * reading as the arm time, and each frame compares the clock with it. A timer that fires is
 * disarmed until it is armed again. In step mode just one entry is armed at a time, and its firing
 * arms the next.
 */
#include "core/timers/time_event.h"

#include "platform/device/log.h"
#include "platform/scene/items.h"

namespace Game::Events {
namespace {

Seconds Clock(bool realTime)
{
    return realTime ? Platform::FrameClock::RealTime() : Platform::FrameClock::GameTime();
}

/// True once, when the delay has passed.
bool TakeIfDue(std::optional<Seconds>& armedAt, bool realTime, double milliseconds)
{
    const bool isDue = armedAt && Clock(realTime) - *armedAt >= milliseconds * 1ms;
    // Disarmed before the caller emits its signal, so a handler that arms the timer again is not
    // undone.
    if (isDue)
        armedAt.reset();
    return isDue;
}

} // namespace

void TimeEvent::OnEnable()
{
    armedAt_ = Clock(UseOfSystemTime());
}

void TimeEvent::OnFrame()
{
    if (!TakeIfDue(armedAt_, UseOfSystemTime(), MillisecondsDelay()))
        return;
    emit events();
    // The flags exclude one another in this order: destroying the parent outranks destroying this
    // component, which outranks hiding.
    if (DestroyObjectAfterCompletion())
        Destroy(parentItem());
    else if (DestroyComponentAfterCompletion())
        Destroy(this);
    else if (HideAfterCompletion())
        parentItem()->setVisible(false);
}

void Multiplex::Arm()
{
    armedAt_ = Clock(UseOfSystemTime());
}

bool Multiplex::FireIfDue(QQuickItem* main)
{
    if (!TakeIfDue(armedAt_, UseOfSystemTime(), MillisecondsDelay()))
        return false;
    Platform::Log::Info(QString("%1, TimerName: %2").arg(main->objectName(), Name()));
    emit events();
    if (DestroyObjectAfterCompletion())
        Destroy(main);
    else if (HideAfterCompletion())
        main->setVisible(false);
    return true;
}

void TimeEventMultiplex::OnEnable()
{
    if (ExecuteStepByStep()) {
        BeginStep(0);
        return;
    }
    for (Multiplex* entry : std::as_const(entries_))
        entry->Arm();
}

void TimeEventMultiplex::OnFrame()
{
    if (!ExecuteStepByStep()) {
        for (Multiplex* entry : std::as_const(entries_))
            entry->FireIfDue(parentItem());
    } else if (!IsCompleted() && entries_[id_]->FireIfDue(parentItem())) {
        // The next delay counts from the frame in which this one fired, so steps of 1000 ms and
        // 500 ms end at about 1000 and 1500 ms.
        BeginStep(id_ + 1);
    }
}

void TimeEventMultiplex::BeginStep(int id)
{
    id_ = id;
    // An index past the end means completion, which an empty list reaches at once. OnFrame tests
    // this before it indexes entries_.
    SetIsCompleted(id >= entries_.size());
    if (!IsCompleted())
        entries_[id]->Arm();
}

} // namespace Game::Events
