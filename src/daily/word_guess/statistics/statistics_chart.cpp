/*
 * Animates one bar of the chart: SetWin replaces a running growth with a new one, and Grow raises
 * the fill and the number frame by frame.
 */
#include "daily/word_guess/statistics/statistics_chart.h"

#include "platform/time/wait.h"

namespace NewGame::DailyGame::Password {

void StatisticsChart::SetWin(int count, int maximum)
{
    growth_.Cancel();
    growth_ = Grow(count, maximum);
}

Task<> StatisticsChart::Grow(int count, int maximum)
{
    constexpr double CountsPerSecond = 1.4;
    constexpr double Sliver = 0.05;
    const auto show = [this, maximum](double value) {
        SetFill(maximum > 0 ? value / maximum : 0);
        SetWinNumber(static_cast<int>(std::lrint(value)));
    };

    double value = 0.15;
    show(value);
    co_await Delay(300ms);
    while (value < count - 0.005) {
        // The step scales with count, so bars of 2 and of 20 both take about 0.7 s.
        value =
            std::min<double>(value + Platform::FrameClock::FrameTime().count() * count * CountsPerSecond, count);
        show(value);
        co_await NextFrame();
    }
    // A count of 0 skips the loop and leaves a sliver of fill, while the number rounds to 0.
    show(std::max<double>(count, Sliver));
}

} // namespace NewGame::DailyGame::Password
