#pragma once

#include "core/time/date_time.h"

/// A date and time of day read in the Solar Hijri calendar. Its texts have Latin digits.
class PersianDate {
public:
    PersianDate() = default;
    explicit PersianDate(DateTime moment) : moment_(moment) {}

    /// Each gives nothing for a day that the calendar does not have.
    static std::optional<PersianDate> FromParts(int year, int month, int day);
    /// Exactly eight digits: 14020512.
    static std::optional<PersianDate> FromNumber(int yyyymmdd);
    /// Year, month and day joined by "/" or "-", then an optional time.
    static std::optional<PersianDate> TryParse(const QString& text);

    DateTime ToDateTime() const { return moment_; }
    PersianDate Date() const { return PersianDate(moment_.Date()); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DaysInMonth() const;
    /// yyyymmdd
    int ToNumber() const;
    /// yyyymm
    int MonthKey() const { return ToNumber() / 100; }
    /// Saturday is 0 and Friday 6.
    int WeekColumn() const;
    QString MonthName() const;
    QString WeekdayName() const;

    PersianDate AddDays(int days) const { return PersianDate(moment_.AddDays(days)); }
    /// A day that the other month lacks becomes that month's last.
    PersianDate AddMonths(int months) const;

    /// "1402/05/12"
    QString ToShortString() const;
    /// Weekday, day, month name and year.
    QString ToLongString() const;
    /// "1402/05/12   10:20:30"
    QString ToString() const;

    TimeSpan operator-(PersianDate earlier) const { return moment_ - earlier.moment_; }
    auto operator<=>(const PersianDate&) const = default;

private:
    DateTime moment_;
};
