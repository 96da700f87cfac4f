/*
 * Decides when the daily series passes to its next day and which gift a day earns. NextDay reopens
 * a due series, lets CanPlayGame test its start date and has BeginDay reset or advance the level;
 * CloseDay moves the due date forward after a game ends. The record and the time are passed in,
 * and nothing is saved here.
 */
#include "daily/word_guess/records/series_rules.h"

#include "core/calendar/build_days.h"

namespace NewGame::DailyGame::Password::SeriesRules {
namespace {

using Game::MyGame::Purchases;

constexpr std::array<Purchases, 20> Gifts{{
    {.Coins = 30},
    {.Rings = 6},
    {.Letter = 1},
    {.Rings = 6, .Letter = 1},
    {.Rings = 6, .Erase = 1},
    {.Blast = 1},
    {.Erase = 1},
    {.Rings = 15},
    {.Coins = 50, .Letter = 1},
    {.Blast = 1},
    {.Erase = 1},
    {.Rings = 9, .Blast = 1},
    {.Coins = 90},
    {.Letter = 2},
    {.Rings = 9, .Erase = 1},
    {.Blast = 1},
    {.Rings = 15},
    {.Letter = 2},
    {.Word = 1},
    {.Coins = 100},
}};

int DaysSince(int persianDate, DateTime now)
{
    ::NewGame::DailyGame::DailyGame::BuildDays days;
    days.Calendar = PersianDate(now);
    return static_cast<int>(days.GetTotalDays(persianDate));
}

DateTime StartOf(const PasswordStore& series, DateTime now)
{
    return DateTime::TryParse(series.BeginGame).value_or(now);
}

RollOver BeginDay(PasswordStore& series, DateTime now, int restartDays)
{
    // Worked out before the record changes. A won day 8 after too long away goes 8, 0, 1; without
    // the win it stays 0 until NextDay lifts it to 1.
    const RollOver done{.IsNewDay = true,
                        .WasReset = restartDays > 0 && DaysSince(series.WinUpdate, now) > restartDays,
                        .Advanced = series.Completed > 0 && series.IsVictory};
    if (done.WasReset)
        series.Level = series.Victory = series.VictoryTime = 0;
    if (done.Advanced) {
        series.IsVictory = false;
        ++series.Level;
    }
    series.BeginGame.clear();
    series.NextDay = PersianDate(now).AddDays(1).ToNumber();
    return done;
}

} // namespace

bool IsGiftDay(int day, int rewardDay)
{
    return rewardDay == 0 ? day == 0 : rewardDay == -1 || day % rewardDay == 0;
}

int GetLoopLevel(int level, int rewardDay)
{
    if (level <= 0 || rewardDay == 0)
        return 0;
    // With a period of 5, level 7 gives index 1 and level 100 gives 20 % 20 = 0. A period of -1
    // makes the quotient negative, hence abs.
    return std::abs(level / rewardDay) % static_cast<int>(Gifts.size());
}

Purchases GetLevelGift(int level, int rewardDay)
{
    return Gifts[GetLoopLevel(std::max(level, 1), rewardDay)];
}

bool CanPlayGame(const PasswordStore& series, DateTime now)
{
    // Dates are compared, not hours: a game begun at 23:50 is from an earlier day at 00:10.
    return !series.IsClosed && StartOf(series, now).Date() < now.Date();
}

void CloseDay(PasswordStore& series, int persianDate)
{
    // Without this a series whose roll-over is already due, as a new one's is, would open the day again at once.
    if (const std::optional day = PersianDate::FromNumber(persianDate))
        series.NextDay = std::max(series.NextDay, day->AddDays(1).ToNumber());
}

RollOver NextDay(PasswordStore& series, DateTime now, int restartDays)
{
    RollOver done;
    if (DaysSince(series.NextDay, now) >= 0) {
        // Cleared first, since CanPlayGame refuses a closed series. After a loss BeginGame is
        // empty and read as now, so the series reopens with no new day reported.
        series.IsClosed = false;
        if (CanPlayGame(series, now))
            done = BeginDay(series, now, restartDays);
    }
    // After the roll-over, which would otherwise take last year's game for one of today.
    if (StartOf(series, now).Year() != now.Year())
        series.BeginGame = now.ToString();
    // ReadAsWritten refuses a Level under 1, and the whole record would then be replaced at the
    // next load.
    series.Level = std::max(series.Level, 1);
    return done;
}

} // namespace NewGame::DailyGame::Password::SeriesRules
