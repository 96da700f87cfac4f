#pragma once

#include "core/time/persian_date.h"

namespace Game::Utility {

/// "Now" is the trusted server clock rather than the device's steady clock.
inline bool ServerTimeUsing = false;

DateTime TimeNow();
/// `TimeNow` in whole seconds.
DateTime TryTimeNow();
DateTime TimeServerNow();
DateTime TimeServerUTCNow();
PersianDate TimeNowPersian();
PersianDate TryPersianTimeNow();

/// A text that cannot be read is now.
DateTime DateParse(const QString& text);
PersianDate DatePersianParse(const QString& text);

/// Whether `now` is strictly later than `date`.
constexpr bool CompareDate(DateTime now, DateTime date)
{
    return now > date;
}

/// The distance between the date and now: "30:00", "2:05:09" or "3d 4h 5m".
QString GetPlayTime(DateTime date);

/// A gate on a stored key: true once, then false until the midnight `nextDays` later.
bool IsANewDay(const QString& name = "UtilityNewDay", int nextDays = 1);
/// As `IsANewDay`, shut until the next such weekday.
bool IsANewWeek(const QString& name = "UtilityNewWeek", DayOfWeek day = DayOfWeek::Saturday);

/// Logs the device's time zone and gives its standard name.
QString GetLocalTimeZoneInfo();
/// Milliseconds since the device booted.
qint64 GetElapsedTime();
/// Now, counted from the boot so that changes of the system time do not move it.
DateTime AdvanceRealtimeSinceStartup();

} // namespace Game::Utility
