/*
 * Holds the date arithmetic of the daily bonus, with the current time passed in and nothing
 * stored. Read turns the saved text into a usable record, IsTime and IsFailed compare its moment
 * with now, and Claimed gives the record that follows a claim. CyclePosition and WeekOf then map
 * the growing day count to the table and the panel.
 */
#include "meta/daily_bonus/bonus_rules.h"

#include "core/time/stored_moment.h"

namespace BonusRules {
namespace {

QString HourText(DateTime now)
{
    return now.ToString("yyyy/MM/dd HH:00:00");
}

} // namespace

std::optional<BonusStore> Parse(const QString& text)
{
    const auto isMoment = [](const QString& moment) { return DateTime::TryParse(moment).has_value(); };
    std::optional<BonusStore> record = FromJsonAsWritten<BonusStore>(text);
    // The largest int is refused because Claimed adds one to the day and would overflow.
    if (!record || !isMoment(record->Check) || (!record->Start.isEmpty() && !isMoment(record->Start)) ||
        record->Day < 1 || record->Day == std::numeric_limits<int>::max())
        return std::nullopt;
    return record;
}

BonusStore Read(const std::optional<QString>& stored, DateTime now)
{
    if (!stored)
        return {.Start = HourText(now), .Check = HourText(now)};
    std::optional<BonusStore> record = Parse(*stored);
    // Day 0 becomes 1 in Claimed, so the player waits a day and then starts from the first bonus.
    if (!record)
        return Claimed({.Start = HourText(now), .Day = 0}, now);
    const DateTime check = *DateTime::TryParse(record->Check);
    if (const DateTime own = Game::Utility::OwnMoment(check, now, LongestWait); own != check)
        record->Check = own.ToString();
    else if (IsFailed(record->Check, now))
        record->Day = 1;
    return *record;
}

bool IsTime(const QString& date, DateTime now)
{
    return now > DateTime::TryParse(date).value_or(now);
}

bool IsFailed(const QString& date, DateTime now)
{
    // Compares dates without hours: a bonus due on the 5th at 14:00 is missed from midnight on the
    // 6th.
    return now.Date() > DateTime::TryParse(date).value_or(now).Date();
}

BonusStore Claimed(BonusStore record, DateTime now)
{
    if (record.Start.isEmpty())
        record.Start = HourText(now);
    // A claim of day 3 on the 4th at 14:00 gives day 4, due on the 5th at 14:00.
    record.Check = now.AddDays(1).ToString();
    ++record.Day;
    return record;
}

int CyclePosition(int day, int tableSize)
{
    // In a table of 30 days, day 30 stays 30 and day 31 becomes 1.
    return day <= 0 ? 1 : (day - 1) % tableSize + 1;
}

Weeks WeekOf(int position)
{
    constexpr std::array<Weeks, 4> All{{{1, 7}, {8, 15}, {16, 22}, {23, 30}}};
    const auto week = std::ranges::find_if(
        All, [position](const Weeks& days) { return days.Start <= position && position <= days.End; });
    return week == All.end() ? All.front() : *week;
}

} // namespace BonusRules
