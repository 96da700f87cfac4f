#include "meta/daily_bonus/bonus_rules.h"

namespace BonusRules {
namespace {

QString HourText(DateTime now)
{
    return now.ToString("yyyy/MM/dd HH:00:00");
}

} // namespace

BonusStore Read(const QString& stored, DateTime now)
{
    std::optional<BonusStore> record = FromJson<BonusStore>(stored);
    if (!record || !DateTime::TryParse(record->Check) || record->Day == std::numeric_limits<int>::max())
        return {.Start = HourText(now), .Check = HourText(now)};
    if (IsFailed(record->Check, now))
        record->Day = 1;
    return *record;
}

bool IsTime(const QString& date, DateTime now)
{
    return now > DateTime::TryParse(date).value_or(now);
}

bool IsFailed(const QString& date, DateTime now)
{
    return now.Date() > DateTime::TryParse(date).value_or(now).Date();
}

BonusStore Claimed(BonusStore record, DateTime now)
{
    if (record.Start.isEmpty())
        record.Start = HourText(now);
    record.Check = now.AddDays(1).ToString();
    ++record.Day;
    return record;
}

int CyclePosition(int day, int tableSize)
{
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
