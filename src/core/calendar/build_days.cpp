/*
 * Keeps two Persian dates, the shown one and today's, and moves the shown one by months or to a
 * given date. `Init` has to run first, since it sets both dates and the lower limit that the moves
 * are checked against. A refused move leaves the shown date as it was.
 */
#include "core/calendar/build_days.h"

#include "core/time/game_time.h"
#include "platform/device/log.h"

namespace NewGame::DailyGame::DailyGame {

namespace Log = Platform::Log;

void BuildDays::Init(int startCalendar, DateTime date)
{
    StartCalendar = startCalendar;
    Calendar = MyCalendar = PersianDate(date);
    GetCurrentParae = MyCalendar.ToNumber();
    Log::Info(QString("%1 / %2, %3, %4")
                  .arg(Calendar.ToString(), date.ToString(), Calendar.ToLongString())
                  .arg(GetCurrentParae));
}

int BuildDays::GetDay() const
{
    return Calendar.MonthKey() == MyCalendar.MonthKey() ? MyCalendar.Day() : -1;
}

int BuildDays::GetWeekNumber() const
{
    // Goes back to the 1st of the month: from the 15th, 1 - 15 gives -14 days.
    return Calendar.AddDays(1 - Calendar.Day()).WeekColumn();
}

bool BuildDays::GetPreviousMonth() const
{
    // Dividing by 100 drops the day, so 14020315 becomes 140203 and compares with a month key.
    return StartCalendar / 100 < Calendar.MonthKey();
}

bool BuildDays::Next()
{
    const PersianDate candidate = Calendar.AddMonths(1);
    const bool isAccepted = candidate.Date() <= MyCalendar.Date();
    Log::Info(QString("Accepted: %1 , DATE: %2 , DATE_ADD: %3")
                  .arg(isAccepted ? "True" : "False", MyCalendar.ToShortString(), candidate.ToShortString()));
    if (isAccepted)
        Calendar = candidate;
    return isAccepted;
}

bool BuildDays::Previous()
{
    if (!GetPreviousMonth())
        return false;
    Calendar = Calendar.AddMonths(-1);
    return true;
}

bool BuildDays::CustomDate(int date)
{
    const auto custom = PersianDate::FromNumber(date);
    // The limits are whole months, so a day later in the current month is accepted.
    if (!custom || custom->MonthKey() < StartCalendar / 100 || custom->MonthKey() > MyCalendar.MonthKey())
        return false;
    Calendar = *custom;
    return true;
}

double BuildDays::GetTotalDays(int date) const
{
    constexpr double Unreadable = 86400;

    if (date <= 0)
        return date;
    // The gap keeps its fraction, 36 hours giving 1.5, and is negative for a date after the shown
    // one.
    if (const auto day = PersianDate::FromNumber(date))
        return (Calendar.Date() - *day) / 24.0h;
    Log::Error(QString("%1 is not a Persian date").arg(date));
    return Unreadable;
}

PersianDate BuildDays::GetPersian(DateTime date)
{
    const DateTime now = Game::Utility::TimeNow();
    // A date 30 hours old becomes now less five days. A future one is kept, as its age is
    // negative.
    return PersianDate(now - date > 24h ? now.AddDays(-5) : date);
}

} // namespace NewGame::DailyGame::DailyGame
