/*
 * Keeps the game's times and the list of pending waits in plain globals without a lock, so its
 * callers must share one thread. A frame is Advance, which moves the times, and then
 * ResumeDueWaits, which tests the waits. A wait added while others resume gathers in newWaits
 * until the next Advance, so it cannot come due in the same frame.
 */
#include "platform/time/frame_clock.h"

#include "platform/device/log.h"
#include "platform/time/task.h"

namespace Platform::FrameClock {
namespace {

using std::chrono::microseconds;

constexpr microseconds LongestFrame = 333ms;

struct Wait {
    std::shared_ptr<TaskState> Waiter;
    std::function<bool()> IsDue;
};

microseconds realTime{};
microseconds gameTime{};
microseconds shownTime{};
microseconds frameTime{};
double timeScale = 1;
int targetFrameRate = 60;
bool isPaused = false;

std::vector<Wait> earlierWaits;
std::vector<Wait> newWaits;

void ResumeIfDue(const Wait& wait)
{
    bool due = false;
    if (!Log::Guarded([&] { due = wait.IsDue(); }))
        wait.Waiter->Cancel();
    else if (due)
        wait.Waiter->Resume();
    else
        earlierWaits.push_back(wait);
}

} // namespace

Seconds RealTime()
{
    return realTime;
}

Seconds GameTime()
{
    return gameTime;
}

Seconds ShownTime()
{
    return shownTime;
}

Seconds FrameTime()
{
    return frameTime;
}

double TimeScale()
{
    return timeScale;
}

void SetTimeScale(double scale)
{
    timeScale = scale;
}

int TargetFrameRate()
{
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = std::clamp(framesPerSecond, 1, 1000);
}

void SetPaused(bool paused)
{
    isPaused = paused;
}

void Advance(microseconds elapsed)
{
    // A stall of 500 ms at time scale 2 adds 333 ms of shown time, 666 ms of game time and the
    // full 500 ms of real time.
    const microseconds shown = std::min(elapsed, LongestFrame);
    frameTime = std::chrono::round<microseconds>(shown * (isPaused ? 0 : timeScale));
    shownTime += shown;
    gameTime += frameTime;
    realTime += elapsed;

    std::ranges::move(newWaits, std::back_inserter(earlierWaits));
    newWaits.clear();
}

void ResumeDueWaits()
{
    // The list is taken out first, because ResumeIfDue puts waits that are not yet due back into
    // earlierWaits during the loop.
    for (const Wait& wait : std::exchange(earlierWaits, {})) {
        if (wait.Waiter->IsLive())
            ResumeIfDue(wait);
    }
}

void AddWait(std::shared_ptr<TaskState> task, std::function<bool()> isDue)
{
    newWaits.push_back({std::move(task), std::move(isDue)});
}

} // namespace Platform::FrameClock
