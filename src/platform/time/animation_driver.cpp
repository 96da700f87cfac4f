/*
 * Feeds the frame clock's shown time to Qt's animations as whole milliseconds, so they run on
 * while the game is paused.
 */
#include "platform/time/animation_driver.h"

#include "platform/time/frame_clock.h"

namespace Platform {

AnimationDriver::AnimationDriver()
{
    install();
    endless_.start();
}

qint64 AnimationDriver::elapsed() const
{
    return std::chrono::round<std::chrono::milliseconds>(FrameClock::ShownTime()).count();
}

} // namespace Platform
