/*
 * Carries a coroutine from Begin through Suspend and Resume to End, which destroys its frame and
 * tells the tasks awaiting it. LiveTasks holds a reference from Begin to End, so a task runs on
 * when its handles are dropped.
 */
#include "platform/time/task.h"

#include "platform/device/log.h"

namespace Platform {
namespace {

/// Keeps the running tasks alive, oldest first.
std::vector<std::shared_ptr<TaskState>>& LiveTasks()
{
    // Never destroyed: an owner with static storage may die after it would have been.
    static auto& tasks = *new std::vector<std::shared_ptr<TaskState>>;
    return tasks;
}

void CancelIf(const std::function<bool(const TaskState&)>& matches)
{
    // Works on a copy, since each Cancel may erase from LiveTasks and the clean-up of a frame may
    // start or end other tasks.
    std::vector<std::shared_ptr<TaskState>> doomed;
    std::ranges::copy_if(LiveTasks(), std::back_inserter(doomed), [&](const auto& task) { return matches(*task); });
    for (const auto& task : doomed)
        task->Cancel();
}

} // namespace

TaskState::~TaskState()
{
    ReportFailure();
}

void TaskState::Begin(std::coroutine_handle<> frame, const QObject* owner)
{
    frame_ = frame;
    owner_ = owner;
    if (owner)
        ownerDeath_ = QObject::connect(owner, &QObject::destroyed, [this] { Cancel(); });
    LiveTasks().push_back(shared_from_this());
}

void TaskState::Suspend()
{
    phase_ = Phase::Waiting;
    hasWaited_ = true;
    if (cancelAtNextWait_)
        End(Phase::Cancelled);
}

bool TaskState::SuspendOn(TaskState& other)
{
    if (other.phase_ == Phase::Finished && !cancelAtNextWait_)
        return false;
    // Awaiting a cancelled task cancels the waiter too: the flag makes the Suspend below end it.
    if (other.phase_ == Phase::Cancelled)
        cancelAtNextWait_ = true;
    else if (other.IsLive())
        other.waiters_.push_back(shared_from_this());
    Suspend();
    return true;
}

void TaskState::Resume()
{
    // A waiter that was cancelled in the meantime may still stand in another task's list; its late
    // wake-up is ignored here.
    if (phase_ != Phase::Waiting)
        return;
    phase_ = Phase::Running;
    frame_.resume();
}

void TaskState::Cancel()
{
    // Only a waiting frame may be destroyed. A running one is marked instead and ends at its next
    // Suspend.
    if (phase_ == Phase::Waiting)
        End(Phase::Cancelled);
    else
        cancelAtNextWait_ = true;
}

void TaskState::Finish()
{
    End(Phase::Finished);
}

void TaskState::End(Phase phase)
{
    // Erasing from LiveTasks and destroying the frame may drop the last other references, so this
    // one keeps the object alive to the end.
    const auto self = shared_from_this();
    // Set before the frame is destroyed, so that a Cancel from a local's destructor does not enter
    // End again.
    phase_ = phase;
    QObject::disconnect(ownerDeath_);
    std::erase(LiveTasks(), self);
    std::exchange(frame_, {}).destroy();

    // A failed task also ends as Finished. Its waiters therefore resume and meet the exception in
    // RethrowFailure, which marks it as seen before the report below.
    for (const auto& waiter : std::exchange(waiters_, {})) {
        if (phase == Phase::Finished)
            waiter->Resume();
        else
            waiter->Cancel();
    }
    // A task that failed before its first wait may yet be awaited by its caller.
    if (hasWaited_)
        ReportFailure();
}

void TaskState::RethrowFailure()
{
    failureSeen_ = true;
    if (failure_)
        std::rethrow_exception(failure_);
}

void TaskState::ReportFailure()
{
    if (failure_ && !failureSeen_)
        Log::Guarded([this] { RethrowFailure(); });
}

void CancelTasks(const QObject* owner)
{
    CancelIf([owner](const TaskState& task) { return task.Owner() == owner; });
}

void CancelAllTasks()
{
    // A settlement may start a task of its own.
    for (int round = 0; round < 8 && !LiveTasks().empty(); ++round)
        CancelIf([](const TaskState&) { return true; });
}

} // namespace Platform
