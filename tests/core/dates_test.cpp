/*
 * Checks date arithmetic, the range of build days and the daily and weekly gates. The Dates and
 * BuildDays tests pass in their own moments, while the GameTime ones run on the sandbox's clock,
 * move it, and read the gates' marks back from Prefs. Asking a gate also changes it, since an open
 * gate stores the date of its next opening, so the order of calls in those tests matters.
 */
#include "core/calendar/build_days.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Utility;
using NewGame::DailyGame::DailyGame::BuildDays;

TEST(Dates, ReadsTheFormsInUse)
{
    const DateTime moment(2024, 3, 1, 14, 5, 9);
    // Ticks are 100 ns long and count from the start of year 1: 738'945 days and 50'709 seconds,
    // at 10'000'000 ticks a second.
    EXPECT_EQ(moment.Ticks(), 638'448'987'090'000'000);
    // The form with AM or PM puts the month first, so 3/1/2024 is the first of March.
    for (const char* text : {"2024/03/01 14:05:09", "2024-03-01 14:05:09", "2024-03-01T14:05:09",
                             "3/1/2024 2:05:09 PM", "Fri, 01 Mar 2024 14:05:09 GMT"})
        EXPECT_EQ(DateTime::TryParse(text), moment) << text;
    EXPECT_EQ(DateTime::TryParse("2024/03/01"), moment.Date());
    EXPECT_EQ(DateTime::TryParse(DateTime().ToString()), DateTime());
    // An impossible day or hour is refused and not carried over: 2024/02/30 does not become the
    // first of March.
    for (const char* text : {"", "soon", "2024/02/30", "2024/03/01 25:00:00"})
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
}

TEST(Dates, StopAtTheEndsOfTheCalendar)
{
    const DateTime first;
    // The last tick before the year 10000, which is 100 ns short of a full second.
    const DateTime last = DateTime(9999, 12, 31, 23, 59, 59) + 999'999'900ns;
    // Sums and conversions that leave the calendar stop at its nearer end, even for counts too
    // large for an integer. NaN adds nothing, and the last row shows that a sum which just fits is
    // not cut.
    const std::pair<DateTime, DateTime> cases[] = {
        {DateTime(9999, 12, 31, 23, 59, 59).AddDays(30), last},
        {DateTime(9999, 12, 30).AddSeconds(2e9), last},
        {DateTime(2025, 1, 1).AddDays(1e300), last},
        {DateTime(2025, 1, 1) + std::chrono::years(8000), last},
        {DateTime::FromTicks(std::numeric_limits<qint64>::max()), last},
        {DateTime(QDate(10000, 1, 1)), last},
        {DateTime(PersianDate(last).AddMonths(2).ToDateTime()), last},
        {first.AddSeconds(-1), first},
        {DateTime(2025, 1, 1).AddDays(-1e300), first},
        {DateTime::FromTicks(std::numeric_limits<qint64>::min()), first},
        {DateTime(QDate(-1, 12, 31)), first},
        {DateTime(2025, 1, 1).AddDays(std::nan("")), DateTime(2025, 1, 1)},
        {DateTime(9999, 12, 30).AddDays(1), DateTime(9999, 12, 31)},
    };
    for (const auto& [sum, end] : cases)
        EXPECT_EQ(sum, end);
    EXPECT_EQ(last.ToString(), "9999/12/31 23:59:59");
    // A moment held at the end can still be moved back from it.
    EXPECT_EQ(last.AddSeconds(-1).ToString(), "9999/12/31 23:59:58");
}

TEST(Dates, ThePersianCalendarKnowsItsMonths)
{
    const PersianDate date(DateTime(2023, 8, 3, 10, 20, 30));
    EXPECT_EQ(date.ToString(), "1402/05/12   10:20:30");
    EXPECT_EQ(PersianDate::TryParse(date.ToString()), date);
    // The first six months have 31 days and the next five have 30, so a month after 1402/06/31 is
    // 1402/07/30. The year 1403 is a leap year, so its last month has a day 30 and the new year
    // follows that.
    EXPECT_EQ(PersianDate::FromNumber(14020631)->AddMonths(1).ToNumber(), 14020730);
    EXPECT_EQ(PersianDate::FromNumber(14030115)->AddMonths(-1).ToNumber(), 14021215);
    EXPECT_EQ(PersianDate::FromNumber(14031230)->AddDays(1).ToNumber(), 14040101);
    // In turn: no day part, day 30 in the last month of a common year, month 13, day 0, and a
    // negative number.
    for (const int number : {140205, 14021230, 14021301, 14020500, -1})
        EXPECT_FALSE(PersianDate::FromNumber(number)) << number;
}

TEST(BuildDays, StepsByMonthsBetweenTheStartAndToday)
{
    BuildDays days;
    days.Init(14011115, DateTime(2023, 8, 1, 23, 0, 0));
    EXPECT_EQ(days.GetDay(), 10);
    EXPECT_EQ(days.GetWeekNumber(), 1);
    // Today is 1402/05/10, two days after the given date. A number that is no full date gives
    // 86400 instead of a count.
    EXPECT_EQ(days.GetTotalDays(14020508), 2);
    EXPECT_EQ(days.GetTotalDays(140205), 86400);
    EXPECT_FALSE(days.Next());

    while (days.GetPreviousMonth())
        ASSERT_TRUE(days.Previous());
    EXPECT_EQ(days.GetParse(), "140111");
    EXPECT_EQ(days.GetDay(), -1);
    EXPECT_FALSE(days.Previous());
    EXPECT_TRUE(days.Next());

    // The limits are whole months: 14011101 is allowed although the start is on the 15th, while
    // the month before the start and the months after today's are refused.
    for (const auto& [date, isAllowed] : {std::pair(14011201, true),
                                          {14011101, true},
                                          {14011030, false},
                                          {14020601, false},
                                          {14030101, false},
                                          {140205, false}})
        EXPECT_EQ(days.CustomDate(date), isAllowed) << date;
}

// The sandbox's clock starts on Monday 2025-03-03 at 14:37:10.
using GameTime = SandboxTest;

TEST_F(GameTime, GatesOpenOncePerDayOrWeek)
{
    EXPECT_TRUE(IsANewDay());
    EXPECT_FALSE(IsANewDay());
    EXPECT_TRUE(IsANewWeek());
    // Weeks begin on Saturday: from Monday the 3rd the next opening is the 8th, and the gate opens
    // at that very midnight.
    EXPECT_EQ(Platform::Prefs::GetString("UtilityNewWeek"), "2025/03/08");

    Box.SetNow(QDateTime({2025, 3, 4}, {0, 0}));
    EXPECT_TRUE(IsANewDay());
    EXPECT_FALSE(IsANewWeek());
    Box.SetNow(QDateTime({2025, 3, 8}, {0, 0}));
    EXPECT_TRUE(IsANewWeek());
    EXPECT_EQ(Platform::Prefs::GetString("UtilityNewWeek"), "2025/03/15");

    // A mark that cannot be read must not keep the gate shut for good.
    Platform::Prefs::Set("UtilityNewDay", QString("damaged"));
    EXPECT_TRUE(IsANewDay());
}

/// A clock set back by up to a day finds the moments stored under it further ahead than their longest wait.
TEST(Dates, AStoredMomentBeyondTheLongestWaitAndADayIsJustPassed)
{
    const DateTime now(2025, 3, 3, 14, 37, 10);
    // A moment is kept up to now + wait + 24 h inclusive: with a wait of 24 h, 48 h ahead is kept
    // and one second more is not. Past moments are kept as they are.
    for (const auto& [stored, wait, isOwn] : {std::tuple(now + 24h + 1min, TimeSpan(24h), true),
                                              {now + 48h, 24h, true},
                                              {now + 48h + 1s, 24h, false},
                                              {now + 8h + 23h, 8h, true},
                                              {now - 24h, 1s, true},
                                              {now + 24h, 0s, true},
                                              {now + 24h + 1s, 0s, false},
                                              {DateTime(9999, 12, 31, 23, 59, 59), 8h, false},
                                              {DateTime(2099, 1, 1), 7 * 24h, false}}) {
        const DateTime taken = OwnMoment(stored, now, wait);
        // One tick before now, so that a comparison with now finds the moment passed and not
        // equal.
        EXPECT_EQ(taken, isOwn ? stored : now - TimeSpan(1)) << stored;
    }
}

/// Passed just after midnight on a Saturday, when either gate marks its longest span, and started again under a
/// clock set back into the day before.
TEST_F(GameTime, AGateStaysShutWhenTheClockStepsBack)
{
    QDateTime saturday({2025, 3, 8}, {0, 0, 30});
    // After the 23 h step it is Friday 01:00:30. The day gate's mark, Sunday midnight, is then
    // 46:59:30 ahead, still within its span of a day and the extra day allowed for a clock set
    // back.
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        Box.SetNow(saturday);
        EXPECT_TRUE(IsANewDay()) << step / 1min;
        EXPECT_TRUE(IsANewWeek()) << step / 1min;

        StepBack(step);
        EXPECT_FALSE(IsANewDay()) << step / 1min;
        EXPECT_FALSE(IsANewWeek()) << step / 1min;
        // By the next Saturday both marks have been reached, so the gates start open again.
        saturday = saturday.addDays(7);
    }
}

TEST_F(GameTime, AGateMarkedFurtherAheadThanItsSpanIsOpen)
{
    Platform::Prefs::Set("UtilityNewDay", QString("2025/03/05"));
    EXPECT_FALSE(IsANewDay("UtilityNewDay", 2));
    for (const char* far : {"9999/12/30", "2099/01/01"}) {
        Platform::Prefs::Set("UtilityNewDay", QString(far));
        EXPECT_TRUE(IsANewDay()) << far;
        EXPECT_EQ(Platform::Prefs::GetString("UtilityNewDay"), "2025/03/04");
        Platform::Prefs::Set("UtilityNewWeek", QString(far));
        EXPECT_TRUE(IsANewWeek()) << far;
        EXPECT_EQ(Platform::Prefs::GetString("UtilityNewWeek"), "2025/03/08");
    }
}

TEST_F(GameTime, IgnoresAChangeOfTheSystemTime)
{
    const DateTime before = TimeNow();
    const QString stamp = Game::Store::GameStore::Register();
    Platform::DeviceClock::Set(QDateTime({2030, 1, 1}, {0, 0}));
    Wait(2s);
    // Game time advances by the two seconds waited, not by the jump to 2030.
    EXPECT_EQ(TryTimeNow() - before, 2s);
    EXPECT_EQ(stamp, "1403/12/13   14:37:10");
    // Register keeps its first stamp; a new one would be two seconds later.
    EXPECT_EQ(Game::Store::GameStore::Register(), stamp);
}

TEST_F(GameTime, WritesSpansAndAgesOldDates)
{
    const DateTime now = TimeNow();
    // Hours appear from one hour on and a future moment loses its sign. The longest span switches
    // to days and drops the seconds: 76 h is 3 days and 4 h.
    const std::vector<std::pair<TimeSpan, QString>> cases{
        {30min, "30:00"}, {1h, "1:00:00"}, {-(25h + 3min + 9s), "25:03:09"}, {76h + 5min, "3d 4h 5m"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(GetPlayTime(now - span), text);
    EXPECT_EQ(BuildDays::GetPersian(now - 20h).ToDateTime(), now - 20h);
    // A date 20 hours old is converted as it is, but one 30 hours old comes back as five days ago.
    EXPECT_EQ(BuildDays::GetPersian(now - 30h).ToDateTime(), now.AddDays(-5));
}

} // namespace
