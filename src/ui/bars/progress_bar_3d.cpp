/*
 * Runs a six-second countdown on game time, starting over at OnStart, and feeds the time left to
 * the bar and its text on each frame.
 */
#include "ui/bars/progress_bar_3d.h"

#include "core/utility/text_tools.h"
#include "ui/tweens/motion.h"

namespace Game::UI {
namespace {

constexpr Seconds Countdown = 6s;

} // namespace

void ProgressBar3D::SetLinear(double current, double max)
{
    SetValue(current, max);
    // Rounding up keeps the count at 1 until the time is really up; the clamp holds it at 0
    // afterwards.
    SetProgress(Utility::CountText(std::llrint(std::ceil(std::max(current, 0.0))), std::llrint(max)));
}

void ProgressBar3D::OnStart()
{
    timer_ = Platform::FrameClock::GameTime();
}

void ProgressBar3D::OnFrame()
{
    SetLinear((timer_ + Countdown - Platform::FrameClock::GameTime()).count(), Countdown.count());
}

ProgressBar::Pace ProgressBar3D::LinearPace() const
{
    return {.BarsPerSecond = 2.5 * WorldUnit / std::max(width(), 1.0), .FrameLimit = 501};
}

double ProgressBar3D::BarOf(double share) const
{
    const double gaps = 2 * Offset() / std::max(width(), 1.0);
    // With gaps of 0.1, a share of 1 gives 0.9 and a share of 0.05 gives 0.
    return std::max(0.0, (share - gaps > 1 ? 1 : share) - gaps);
}

} // namespace Game::UI
