/*
 * Tests the menu's decisions as plain functions of their arguments, from tables of input and
 * expected result.
 */
#include "meta/menu/menu_rules.h"

#include <gtest/gtest.h>

using namespace MenuRules;

TEST(MenuRules, TutorialsComeAtTheirLevelAndInOrder)
{
    // Level 4 stands twice, so tutorial 2 follows tutorial 1 at the same level. With 0 shown last,
    // level 9 gives none, because tutorial 1 belongs to level 4.
    const std::vector levels{2, 4, 4, 9};
    const struct {
        int LastShown;
        int Level;
        std::optional<int> Due;
    } cases[] = {
        {-1, 2, 0}, {-1, 3, {}}, {-1, 4, 1}, {0, 2, {}}, {0, 4, 1}, {1, 4, 2}, {2, 4, {}}, {0, 9, {}}, {2, 9, 3},
    };
    for (const auto& [lastShown, level, due] : cases)
        EXPECT_EQ(NextTutorial(levels, lastShown, level), due) << lastShown << " at level " << level;
}

TEST(MenuRules, AnAbsenceIsRewardedFromFiveDaysUnlessItPredatesTheGame)
{
    // 120 hours are five days. 24000 hours are 1000 days, as long as the release age, and are not
    // believed; a release age of 0 does not stop the reward.
    const struct {
        int Hours;
        int ReleaseDays;
        Absence Verdict;
    } cases[] = {
        {47, 1000, Absence::Short},     {48, 1000, Absence::Noted},        {119, 1000, Absence::Noted},
        {120, 1000, Absence::Rewarded}, {24000, 1000, Absence::Untrusted}, {120, 0, Absence::Rewarded},
    };
    for (const auto& [hours, releaseDays, verdict] : cases)
        EXPECT_EQ(JudgeAbsence(hours, releaseDays), verdict) << hours;
}

TEST(MenuRules, TheWheelCountReturnsToZeroEveryFourthStartOrWithoutAWheel)
{
    std::vector counts{-1};
    for (int start = 0; start < 5; ++start)
        counts.push_back(NextWheelCount(counts.back(), true));
    EXPECT_EQ(counts, (std::vector{-1, 0, 1, 2, 3, 0}));
    EXPECT_EQ(NextWheelCount(2, false), 0);
}
