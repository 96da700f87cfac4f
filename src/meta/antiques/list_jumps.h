#pragma once

/// The two jump buttons of the antiques list. Positions run from 0 at the bottom to 1 at the top, and `newest` is
/// that of the newest unlocked antique.
struct ListJumps {
    bool Top = false;
    bool Down = false;

    /// A jump stops at the newest antique when that lies on its way.
    static double Target(bool up, double position, double newest)
    {
        constexpr double Near = 0.001;
        if (up)
            return position < newest - Near ? newest : 1;
        return position > newest + Near ? newest : 0;
    }

    /// Which of them show. Just above the newest antique they stay as they were, so as not to flicker.
    void Follow(double position, double newest)
    {
        constexpr double Near = 0.025;
        const double above = position - newest;
        if (above > Near && above <= 2 * Near)
            return;
        Top = above < -Near || position < 1 - Near;
        if (above != -Near)
            Down = above > Near || position > Near;
    }
};
