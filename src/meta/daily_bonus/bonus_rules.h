#pragma once

#include "core/time/date_time.h"

#include <array>

/// When the daily bonus is due, and for which day.
namespace BonusRules {

struct BonusStore {
    /// The hour of the first use.
    QString Start;
    /// The next bonus is due after this moment, until the end of that day.
    QString Check;
    /// The day count that the next claim grants, from 1; past the table's length it starts the table again.
    int Day = 1;

    /// Older records may lack the hour of the first use, which only the log reads; the next claim sets it.
    static constexpr std::array LaterMembers{"Start"};

    JSON_RECORD(BonusStore, Start, Check, Day)
};

/// The days that the panel shows together.
struct Weeks {
    int Start = 0;
    int End = 0;

    bool operator==(const Weeks&) const = default;
};

/// The longest wait for the next bonus that a claim sets.
constexpr TimeSpan LongestWait = 24h;

/// Nothing unless the text is a record as the game writes it: its moments in the stored form, its day a whole
/// number from 1.
std::optional<BonusStore> Parse(const QString& text);
/// The record as it stands now: back on day 1 after a missed day, and due when its next bonus lies further ahead
/// than any claim sets it. A new player's (no text) is due at once; a record that cannot be read, whose claims are
/// unknown, is claimed now, so that it never grants a day twice.
BonusStore Read(const std::optional<QString>& stored, DateTime now);
bool IsTime(const QString& date, DateTime now);
bool IsFailed(const QString& date, DateTime now);
BonusStore Claimed(BonusStore record, DateTime now);

/// The day of the table, from 1, that a day count stands for.
int CyclePosition(int day, int tableSize);
Weeks WeekOf(int position);

} // namespace BonusRules
