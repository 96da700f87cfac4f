#pragma once

#include "platform/time/frame_clock.h"
#include "platform/time/task.h"

namespace Platform {

/// A wait whose condition the frame clock tests once a frame, for as long as the waiting task lives.
class [[nodiscard]] FrameWait {
public:
    explicit FrameWait(std::function<bool()> isDue, bool isReady = false)
        : isDue_(std::move(isDue)), isReady_(isReady)
    {}

    bool await_ready() const { return isReady_; }
    void await_resume() const {}

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        FrameClock::AddWait(waiter.promise().State, std::move(isDue_));
        waiter.promise().State->Suspend();
    }

private:
    std::function<bool()> isDue_;
    bool isReady_;
};

} // namespace Platform

Platform::FrameWait NextFrame();
/// Waits in real time, and at least until the next frame.
Platform::FrameWait Delay(Seconds length);
/// Waits in game time, and at least until the next frame.
Platform::FrameWait GameDelay(Seconds length);
/// Does not wait at all when the condition already holds.
Platform::FrameWait WaitUntil(std::function<bool()> condition);
/// As above, but gives up after `limit` of real time; test the condition again to tell which it was.
Platform::FrameWait WaitUntil(std::function<bool()> condition, Seconds limit);
