/*
 * Holds two calculations without state: one shrinks a resolution, the other turns a notch's inset
 * into margins.
 */
#include "ui/display/screen_rules.h"

namespace Game::GameProcess {

QSize ReducedResolution(QSize screen, int heightLimit)
{
    for (int tenths = 10; tenths < 30; ++tenths) {
        // Whole tenths keep this in integers. For a height of 1440 and a limit of 1280, 11 fails
        // (14400 > 14080) and 12 passes, giving 1200.
        if (screen.height() * 10 <= heightLimit * tenths)
            return {screen.width() * 10 / tenths, screen.height() * 10 / tenths};
    }
    return screen;
}

QMarginsF SafeMargins(double topInset, const SafeAreaSettings& settings)
{
    constexpr double LeastInset = 100;
    constexpr double GreatestInset = 200;
    const double measured = std::abs(topInset);
    // An inset of 60 becomes 100, 150 stays, and 250 counts as none.
    const double inset = measured == 0 || measured > GreatestInset ? 0 : std::max(measured, LeastInset);

    double top = 0;
    if (inset > 0)
        top = settings.RatioArea > 0 ? inset / settings.RatioArea : inset + settings.MoreArea.x();
    // The bottom takes the undivided inset, even when RatioArea reduces the top.
    return {0, top, 0, settings.MoreArea.y() + (settings.DownSupport ? inset : 0)};
}

} // namespace Game::GameProcess
