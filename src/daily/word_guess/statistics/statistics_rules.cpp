/*
 * Derives figures from PasswordStore records without changing them: a win rate for one record, and
 * a total over many in the same form.
 */
#include "daily/word_guess/statistics/statistics_rules.h"

#include <cmath>
#include <numeric>

namespace NewGame::DailyGame::Password {

int WinRate(const PasswordStore& record)
{
    const int finished = record.Completed + record.Lost;
    if (finished <= 0)
        return 0;
    // Wins come from the columns, not from Completed: 2 wins in 3 finished games give 66.7,
    // rounded to 67.
    const int wins = std::accumulate(record.Columns.begin(), record.Columns.end(), 0);
    const float rate = static_cast<float>(wins) / static_cast<float>(finished) * 100;
    return std::max(static_cast<int>(std::lrint(rate)), 0);
}

PasswordStore SumOfChallenges(std::span<const PasswordStore> store)
{
    PasswordStore sum;
    for (const PasswordStore& slot : store) {
        if (!slot.HoldsChallenge())
            continue;
        sum.Completed += slot.Completed;
        sum.Lost += slot.Lost;
        sum.Victory += slot.Victory;
        sum.BestStreak += slot.BestStreak;
        // transform stops at the shorter list, so a new PasswordStore must already have its rows
        // for the counts to land in.
        std::ranges::transform(sum.Columns, slot.Columns, sum.Columns.begin(), std::plus());
    }
    return sum;
}

} // namespace NewGame::DailyGame::Password
