/*
 * Shows a smoothed frame time and the rate it implies; enabling restarts the count, so time spent
 * disabled is not taken for a frame.
 */
#include "ui/widgets/show_fps.h"

using Platform::FrameClock::RealTime;

void ShowFPS::OnEnable()
{
    lastFrame_ = RealTime();
}

void ShowFPS::OnFrame()
{
    constexpr double Smoothing = 0.1;
    const Seconds frameTime = RealTime() - std::exchange(lastFrame_, RealTime());
    deltaTime_ += (frameTime - deltaTime_) * Smoothing;
    if (deltaTime_ > 0s)
        SetText(QString("%1 ms (%2 fps)").arg(deltaTime_ / 1ms, 0, 'f', 1).arg(1s / deltaTime_, 0, 'f', 0));
}
