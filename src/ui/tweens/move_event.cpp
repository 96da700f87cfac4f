/*
 * Starts copies of a template one after another and sends each through a fixed list of steps, each
 * step a MovingNow flight to its own target. Call spawns and pauses, Playing walks one copy
 * through the steps, and Call then awaits all runs before it announces completion.
 */
#include "ui/tweens/move_event.h"

#include "core/utility/object_pool.h"
#include "platform/device/log.h"
#include "platform/scene/items.h"

namespace Game::Events {

Task<> MovementSettings::Move(QPointer<QQuickItem> item)
{
    if (!Target() || !item)
        co_return;

    using Motion::Space;
    const QPointF target = Motion::PlaceOf(Target(), NoLocal() ? Space::Canvas : Space::Local) + AddTarget();
    const double scale = CustomScale() ? Scale() : Target()->scale();
    const auto start = NoLocal() ? &Effects::MovingNow::MovingAnObjectNoLocal : &Effects::MovingNow::MovingAnObject;
    // The position passed is where the item is now, so each step takes off where the last one
    // ended, apart from its spread.
    const Task<> move = (Moving().*start)(item, CentreOf(item), target, scale, {});

    // Watched and not awaited: a copy that dies must not take the whole flight with it.
    co_await WaitUntil([move] { return !move.IsRunning(); });
    if (item)
        Arrive(item);
}

void MovementSettings::Arrive(QQuickItem* item)
{
    if (HideAfterCallback())
        item->setVisible(false);
    emit callback();
    if (DestroyTheObjectAfterCompletion())
        Destroy(item);
    if (LogPrint())
        Platform::Log::Info("Finish " + Name());
}

Task<> MoveEvent::Call()
{
    emit beginCallback();
    const QList<MovementSettings*> steps = steps_;
    Utility::GenerateByObjectPool pool(MainObject());

    std::vector<Task<>> runs;
    for (int id = 0; id < Number(); ++id) {
        QQuickItem* copy = pool.GenerateUI(SelectingAParent() ? SelectingAParent() : parentItem());
        SetCentre(copy, CentreOf(this));
        copy->setScale(scale());
        runs.push_back(Playing(id, copy, steps));
        co_await Motion::Pause(Seconds(DelaySpawn()));
    }
    for (const Task<>& run : runs)
        co_await run;
    emit completeCallback();
}

void MoveEvent::OnEnable()
{
    if (StartAfterTurningOn())
        Call();
}

Task<> MoveEvent::Playing(int id, QPointer<QQuickItem> copy, QList<MovementSettings*> steps)
{
    for (MovementSettings* step : std::as_const(steps)) {
        // With TimeInARow 0.1, copy 0 starts this step at once and copy 3 waits 0.3 s, on top of
        // the spawn delay.
        co_await Motion::Pause(Seconds(id * step->TimeInARow()));
        co_await step->Move(copy);
        // Without a target, Move returns before Arrive and destroys nothing, so the copy is kept
        // for the steps that follow.
        if (step->DestroyTheObjectAfterCompletion() && step->Target())
            copy.clear();
    }
    emit callback();
}

} // namespace Game::Events
