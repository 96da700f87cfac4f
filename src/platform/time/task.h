#pragma once

#include <QObject>
#include <QScopeGuard>

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

/// The life of one coroutine, shared by its frame, its handles and whatever it waits on.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    void Begin(std::coroutine_handle<> frame, const QObject* owner);
    /// Called by whatever the task waits on, as the last thing it does: the frame may be gone afterwards.
    void Suspend();
    /// As Suspend, for a wait on another task. False when that one has finished and this one runs on.
    bool SuspendOn(TaskState& other);
    void Resume();
    void Cancel();
    void Fail(std::exception_ptr failure) { failure_ = std::move(failure); }
    void Finish();
    void RethrowFailure();

    bool IsLive() const { return phase_ == Phase::Running || phase_ == Phase::Waiting; }
    const QObject* Owner() const { return owner_; }

private:
    enum class Phase { Running, Waiting, Finished, Cancelled };

    void End(Phase phase);
    void ReportFailure();

    std::coroutine_handle<> frame_;
    const QObject* owner_ = nullptr;
    QMetaObject::Connection ownerDeath_;
    Phase phase_ = Phase::Running;
    bool hasWaited_ = false;
    bool cancelAtNextWait_ = false;
    bool failureSeen_ = false;
    std::exception_ptr failure_;
    std::vector<std::shared_ptr<TaskState>> waiters_;
};

template <typename T>
struct TaskResult : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskState {};

template <typename T>
struct TaskReturn {
    void return_value(T value) { State->Value = std::move(value); }
    std::shared_ptr<TaskResult<T>> State = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> State = std::make_shared<TaskResult<void>>();
};

/// Ends every task of this owner.
void CancelTasks(const QObject* owner);
/// Ends every task, whoever owns it.
void CancelAllTasks();

} // namespace Platform

/// A sequence that starts at once, runs to its first wait and goes on with the frame clock. Dropping the handle
/// does not stop it.
///
/// Its owner is `this`, or else its first argument, when that is a QObject; otherwise the process. When the owner
/// dies the task ends at its wait without resuming, and so do the tasks awaiting it. Its locals are destroyed, so
/// a `qScopeGuard` settles whatever must happen even then. An exception goes to the awaiting task, or to the log.
template <typename T = void>
class Task {
public:
    struct promise_type;

    Task() = default;

    bool IsRunning() const { return state_ && state_->IsLive(); }

    void Cancel() const
    {
        if (const auto state = state_)
            state->Cancel();
    }

    // The awaiter protocol. An empty handle counts as finished.
    bool await_ready() const { return !state_; }

    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        return waiter.promise().State->SuspendOn(*state_);
    }

    T await_resume() const
    {
        if (state_)
            state_->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return state_->Value.value();
    }

    /// Awaits a copy, so that the handle may be reassigned during the wait.
    Task operator co_await() const { return *this; }

private:
    explicit Task(std::shared_ptr<Platform::TaskResult<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<Platform::TaskResult<T>> state_;
};

template <typename T>
struct Task<T>::promise_type : Platform::TaskReturn<T> {
    promise_type() = default;

    template <typename First, typename... Rest>
    explicit promise_type(const First& first, const Rest&...)
    {
        if constexpr (std::derived_from<First, QObject>)
            owner_ = &first;
        else if constexpr (std::convertible_to<First, const QObject*>)
            owner_ = first;
    }

    Task get_return_object()
    {
        this->State->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner_);
        return Task(this->State);
    }

    std::suspend_never initial_suspend() { return {}; }

    auto final_suspend() noexcept
    {
        struct Finisher : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> frame) noexcept
            {
                frame.promise().State->Finish();
            }
        };
        return Finisher{};
    }

    void unhandled_exception() { this->State->Fail(std::current_exception()); }

private:
    const QObject* owner_ = nullptr;
};
