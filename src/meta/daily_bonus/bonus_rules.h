#pragma once

#include "core/time/date_time.h"

/// When the daily bonus is due, and for which day.
namespace BonusRules {

struct BonusStore {
    /// The hour of the first use.
    QString Start;
    /// The next bonus is due after this moment, until the end of that day.
    QString Check;
    /// The day count that the next claim grants.
    int Day = 1;

    JSON_RECORD(BonusStore, Start, Check, Day)
};

/// The days that the panel shows together.
struct Weeks {
    int Start = 0;
    int End = 0;

    bool operator==(const Weeks&) const = default;
};

/// The record as it stands now: back on day 1 after a missed day, and new when the text is of no use.
BonusStore Read(const QString& stored, DateTime now);
bool IsTime(const QString& date, DateTime now);
bool IsFailed(const QString& date, DateTime now);
BonusStore Claimed(BonusStore record, DateTime now);

/// The day of the table, from 1, that a day count stands for.
int CyclePosition(int day, int tableSize);
Weeks WeekOf(int position);

} // namespace BonusRules
