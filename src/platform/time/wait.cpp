/*
 * Builds the conditions that the frame clock tests. Both delays fix their due time when they are
 * called, not when they are awaited.
 */
#include "platform/time/wait.h"

using namespace Platform;

FrameWait NextFrame()
{
    return FrameWait([] { return true; });
}

FrameWait Delay(Seconds length)
{
    return FrameWait([due = FrameClock::RealTime() + length] { return FrameClock::RealTime() >= due; });
}

FrameWait GameDelay(Seconds length)
{
    return FrameWait([due = FrameClock::GameTime() + length] { return FrameClock::GameTime() >= due; });
}

FrameWait WaitUntil(std::function<bool()> condition)
{
    const bool holds = condition();
    return FrameWait(std::move(condition), holds);
}

FrameWait WaitUntil(std::function<bool()> condition, Seconds limit)
{
    // The limit is part of the condition, so a limit of zero is already met and does not wait.
    return WaitUntil([condition = std::move(condition), due = FrameClock::RealTime() + limit] {
        return condition() || FrameClock::RealTime() >= due;
    });
}
