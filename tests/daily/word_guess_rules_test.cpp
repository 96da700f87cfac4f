/*
 * Checks the rules of the word game on plain values, without a server or a screen. A PasswordStore
 * carries the state: booking a win or a loss and closing the day change it, and
 * SeriesRules::NextDay then decides whether the series advances, restarts or stays closed. The
 * same record serves a friend's challenge, from which the status row, the list and the win rate
 * are worked out. The moment is passed in, so no result hangs on the real clock.
 */
#include "daily/word_guess/friends/challenge_rules.h"
#include "daily/word_guess/records/series_rules.h"
#include "daily/word_guess/round/guess_rules.h"
#include "daily/word_guess/statistics/statistics_rules.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using namespace NewGame::DailyGame::Password;
using Game::MyGame::Purchases;
using testing::ElementsAre;

/// 5 Mehr 1403.
const DateTime Noon(2024, 9, 26, 12);

// The day becomes the Level and the moment the start of the game. Tests of challenges pass 0 for
// persianDate, as they do not roll the series over.
PasswordStore WonOn(DateTime moment, int persianDate, int day)
{
    PasswordStore series{.Level = day, .WinUpdate = persianDate, .BeginGame = moment.ToString()};
    BookVictory(series, 2, 60, "سماور");
    return series;
}

TEST(PasswordStore, ADamagedRecordIsMadeWhole)
{
    EXPECT_EQ(ToJson(PasswordStore::Parse("{\"Level\": ")), ToJson(PasswordStore()));
    // Two columns are padded to six when the rest of the record is there. The same columns on
    // their own, as in the next check, are not enough, and the whole record falls back to its
    // defaults.
    EXPECT_THAT(PasswordStore::Parse(ToJson(PasswordStore{.Columns = {4, 1}})).Columns,
                ElementsAre(4, 1, 0, 0, 0, 0));
    EXPECT_EQ(ToJson(PasswordStore::Parse(R"({"Columns": [4, 1]})")), ToJson(PasswordStore()));
}

TEST(PasswordStore, ALossEndsTheStreakAndTheGiftButKeepsTheRecords)
{
    PasswordStore series = WonOn(Noon, 14030705, 3);
    series.Gift = true;
    BookLoss(series, "فانوس");
    EXPECT_EQ(std::tuple(series.Victory, series.Gift, series.Completed, series.BestStreak, series.Lost),
              std::tuple(0, false, 1, 1, 1));
}

TEST(Series, GiftsFollowTheirPeriodAndCycle)
{
    using namespace SeriesRules;
    EXPECT_TRUE(IsGiftDay(10, 5));
    EXPECT_FALSE(IsGiftDay(11, 5));
    // A period of 0 means no gift and cannot be used as a divisor, while -1 makes even day 11 a
    // gift day.
    EXPECT_FALSE(IsGiftDay(5, 0));
    EXPECT_TRUE(IsGiftDay(11, -1));
    EXPECT_EQ(GetLoopLevel(25, 1), 5);
    EXPECT_EQ(GetLevelGift(1, -1), Purchases{.Rings = 6});
    EXPECT_EQ(GetLevelGift(6, 7), Purchases{.Coins = 30});
    EXPECT_EQ(GetLevelGift(139, 7), Purchases{.Coins = 100});
}

TEST(Series, AWonDayAdvancesUnlessThePlayerStayedAway)
{
    // The limit passed below is 3 days. Three days after the win the series still goes from 7 to 8
    // with its streak; on the fourth it restarts at 1 with none. NextDay is the day after the
    // call: one day later is 6 Mehr, so 14030707. On the day of the win nothing moves.
    const struct {
        int DaysLater, Level, Streak, NextDay;
    } cases[] = {{0, 7, 1, 0}, {1, 8, 1, 14030707}, {3, 8, 1, 14030709}, {4, 1, 0, 14030710}};

    for (const auto& expected : cases) {
        PasswordStore series = WonOn(Noon, 14030705, 7);
        SeriesRules::NextDay(series, Noon.AddDays(expected.DaysLater), 3);
        EXPECT_EQ(std::tuple(series.Level, series.Victory, series.NextDay, series.IsVictory),
                  std::tuple(expected.Level, expected.Streak, expected.NextDay, expected.DaysLater == 0));
    }
}

TEST(Series, NeitherNewYearStopsIt)
{
    PasswordStore december = WonOn({2024, 12, 31, 20}, 14031011, 4);
    EXPECT_TRUE(SeriesRules::NextDay(december, {2025, 1, 1, 9}, 3).Advanced);

    // 1403 is a leap year, so 20 March 2025 is 30 Esfand and the day after it is 1 Farvardin 1404.
    // Adding one to the date as a number would give 14031231 instead.
    PasswordStore esfand = WonOn({2025, 3, 19, 20}, 14031229, 4);
    SeriesRules::NextDay(esfand, {2025, 3, 20, 9}, 3);
    EXPECT_EQ(esfand.NextDay, 14040101);
}

TEST(Series, AnUnfinishedFirstGameDoesNotCarryItsClockIntoTheNextDay)
{
    PasswordStore series{.BeginGame = Noon.ToString()};
    EXPECT_TRUE(SeriesRules::NextDay(series, Noon.AddDays(1), 3).IsNewDay);
    // The old start has to go, or the new day's round would be timed from yesterday. Level stays
    // 1, since nothing was won.
    EXPECT_EQ(series.BeginGame, "");
    EXPECT_EQ(series.Level, 1);
}

TEST(Series, AFinishedDayStaysClosedUntilTheNextAlsoOnANewInstallation)
{
    // Closed on 5 Mehr; a roll-over that the series already holds for 8 Mehr is not brought forward.
    const struct {
        // A NextDay of 0 or one already past gives way to 6 Mehr, the day after closing, so the
        // series opens after one day; 8 Mehr is three days off. A win goes on to Level 3, a loss
        // repeats Level 2.
        bool IsWon;
        int NextDay, Level, OpensAfterDays;
    } cases[] = {{false, 14030706, 2, 1}, {false, 0, 2, 1},        {true, 14030701, 3, 1},
                 {true, 0, 3, 1},         {false, 14030708, 2, 3}, {true, 14030708, 3, 3}};

    for (const auto& expected : cases) {
        PasswordStore series{.Level = 2, .NextDay = expected.NextDay, .BeginGame = Noon.ToString()};
        if (expected.IsWon)
            BookVictory(series, 0, 60, "فانوس");
        else
            BookLoss(series, "فانوس");
        SeriesRules::CloseDay(series, 14030705);
        // The roll-over runs on the same series on each closed day, so repeated calls must neither
        // open it early nor push the opening further away.
        for (int day = 0; day < expected.OpensAfterDays; ++day) {
            SeriesRules::NextDay(series, Noon.AddDays(day).AddHours(1), 3);
            EXPECT_TRUE(series.IsClosed) << expected.IsWon << expected.NextDay << " day " << day;
        }
        SeriesRules::NextDay(series, Noon.AddDays(expected.OpensAfterDays), 3);
        EXPECT_FALSE(series.IsClosed) << expected.IsWon << expected.NextDay;
        EXPECT_EQ(series.Level, expected.Level) << expected.IsWon << expected.NextDay;
    }
}

TEST(Guess, RepeatedLettersAreNotCountedOff)
{
    using enum SpotType;
    // The answer ABCDE has one A and one B. Both As of the guess are still Wrong, meaning present
    // elsewhere, and the first B is Wrong although the second already took the right place. X is
    // None, as the answer lacks it.
    EXPECT_THAT(PasswordCheck("ABCDE", "BBAAX"), ElementsAre(Wrong, Correct, Wrong, Wrong, None));
}

TEST(Guess, TheClockReadsMinutesFirstAndHoursFirstFromTheFirstOne)
{
    // 3599 and 3600 lie on either side of the change of format. The hours are not padded, and
    // 37230 is 10 * 3600 + 20 * 60 + 30.
    const std::vector<std::pair<int, QString>> cases{
        {0, "00:00"}, {116, "01:56"}, {3599, "59:59"}, {3600, "1:00:00"}, {37230, "10:20:30"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ElapsedText(seconds), text) << seconds;
}

TEST(Challenge, ADraftIsCheckedFieldByField)
{
    // The lengths are tried on both sides of their limits: 20 and 21 for the name, 120 and 121 for
    // the clue, 3 and 8 letters for an answer of 4 to 7. The first answer passes because its
    // spaces are dropped and its letter variants are brought to those of the alphabet given to
    // Fault.
    const struct {
        QString Name, Clue, Answer, Fault;
    } cases[] = {
        {"   ", QString(120, u'x'), "آ ي ن ه", ""},
        {QString(20, u'x'), "", "هیئت", ""},
        {"abc", "", "این", "بین 4 تا 7"},
        {"abc", "", "اینهاینه", "بین 4 تا 7"},
        {"ab\n", "", "اینه", "اسم"},
        {QString(21, u'x'), "", "اینه", "اسم"},
        {"abc", QString(121, u'x'), "اینه", "سوال"},
        {"abc", "", "این]", "حروف نادرستی"},
    };
    for (const auto& [name, clue, answer, expected] : cases) {
        const QString fault = ChallengeDraft::FromInputs(name, clue, answer).Fault("اینهت").value_or("");
        // Any text contains the empty one, so a draft that should pass needs the check for
        // emptiness.
        EXPECT_TRUE(expected.isEmpty() ? fault.isEmpty() : fault.contains(expected)) << answer.toStdString();
    }
}

TEST(Challenge, ItsRowTellsHowFarItHasGot)
{
    const auto started = [](auto ago) { return PasswordStore{.BeginGame = (Noon - ago).ToString()}; };
    const struct {
        // Thirty seconds count as a whole minute, and exactly 24 hours are still in time; one
        // second more is not. A slot closed without a result is an invitation, not a finished
        // game, and a win stays a win even four days later.
        PasswordStore Slot;
        QString State, Action;
        bool IsOver;
    } cases[] = {
        {{}, "شروع نشده", "شـروع", false},
        {started(30s), "شروع از 1 دقیـقه پیـش", "شـروع", false},
        {started(1h), "شروع از 60 دقیـقه پیـش", "شـروع", false},
        {started(24h), "شروع از 24 ساعـت پیـش", "شـروع", false},
        {started(24h + 1s), "تمـام شده", "اتمام زمان", true},
        {{.IsClosed = true}, "ایـجاد شـده", "دعـوت", false},
        {WonOn(Noon.AddDays(-4), 0, 1), "تمـام شده", "برنـده", true},
        {{.IsLost = true, .IsClosed = true, .Lost = 1}, "تمـام شده", "باخـت", true},
    };
    for (const auto& [slot, state, action, isOver] : cases) {
        const ChallengeStatus status = ChallengeStatus::Of(slot, Noon);
        EXPECT_EQ(std::tuple(status.State, status.Action, status.IsOver), std::tuple(state, action, isOver));
    }
}

TEST(Challenge, OnlyFriendSlotsAreListedAndSummedAndTheWonComeFirst)
{
    // The first entry has no FriendsCode and must be left out. Counting its win would make the
    // rate 67 instead of 50.
    std::array store{WonOn(Noon, 0, 1), PasswordStore{.Lost = 1, .FriendsCode = "LOST1"}, WonOn(Noon, 0, 1)};
    store[2].FriendsCode = "WON12";

    const auto code = [](const char* text) { return testing::Field(&PasswordStore::FriendsCode, text); };
    EXPECT_THAT(ListedChallenges(store), ElementsAre(code("WON12"), code("LOST1")));
    EXPECT_EQ(WinRate(SumOfChallenges(store)), 50);
}

TEST(Statistics, TheRateRoundsHalvesToEven)
{
    // One win in 8 is 12.5 and goes down to 12, three in 8 are 37.5 and go up to 38. No games at
    // all give 0 rather than a division by zero.
    const std::array<int, 3> cases[] = {{0, 0, 0}, {1, 7, 12}, {3, 5, 38}, {2, 1, 67}};
    for (const auto& [wins, losses, rate] : cases)
        EXPECT_EQ(WinRate({.Completed = wins, .Lost = losses, .Columns = {wins}}), rate);
}

} // namespace
