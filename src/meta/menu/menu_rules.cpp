/*
 * Holds the menu's decisions as functions of plain numbers, with no state of their own.
 */
#include "meta/menu/menu_rules.h"

namespace MenuRules {

std::optional<int> NextTutorial(const std::vector<int>& tutorialLevels, int lastShown, int level)
{
    for (int index = 0; index < std::ssize(tutorialLevels); ++index) {
        // With levels 1, 3 and 6 and index 0 shown last, level 3 gives index 1, but level 6 gives
        // nothing, as index 1 was not shown.
        if (tutorialLevels[index] == level && (lastShown < 0 || index == lastShown + 1))
            return index;
    }
    return std::nullopt;
}

Absence JudgeAbsence(int hoursAway, int daysSinceRelease)
{
    constexpr int RewardedHours = 120;
    constexpr int NotedHours = 48;

    // Comes before the reward check, because such an absence would often pass it: 240 hours at 10
    // days since release is untrusted. On the release day itself this test is skipped.
    if (daysSinceRelease >= 1 && hoursAway / 24 >= daysSinceRelease)
        return Absence::Untrusted;
    if (hoursAway >= RewardedHours)
        return Absence::Rewarded;
    return hoursAway >= NotedHours ? Absence::Noted : Absence::Short;
}

int NextWheelCount(int count, bool hasWheel)
{
    constexpr int StartsBetweenOffers = 4;
    // The count runs 0, 1, 2, 3 and back to 0, and restarts at 0 without a wheel.
    return hasWheel ? (count + 1) % StartsBetweenOffers : 0;
}

double EffectsScale(double width, double height)
{
    // A ratio of 2.0 gives 1.2.
    return 1 + (height / width - 1.6) / 2;
}

} // namespace MenuRules
