#pragma once

#include "platform/data/json.h"
#include "platform/time/frame_clock.h"

#include <QDateTime>

#include <compare>

/// The distance between two dates, in ticks of 100 ns. `span / 1h` is its whole hours, cut toward zero, and
/// `span / 1.0h` the same with the fraction.
using TimeSpan = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time of day as a wall clock shows it, without a zone, from 0001-01-01 00:00 (the default)
/// to the end of 9999-12-31.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(QDate date, QTime time = QTime(0, 0));
    /// Takes the date and time as they read in the moment's own zone.
    explicit DateTime(const QDateTime& moment) : DateTime(moment.date(), moment.time()) {}

    static constexpr DateTime FromTicks(qint64 ticks) { return DateTime() + TimeSpan(ticks); }
    /// Reads year-first texts with "/" or "-" and an optional time, "MM/dd/yyyy" likewise, and HTTP dates.
    static std::optional<DateTime> TryParse(const QString& text);

    constexpr qint64 Ticks() const { return sinceYearOne_.count(); }
    int Year() const { return ToQDate().year(); }
    int Month() const { return ToQDate().month(); }
    int Day() const { return ToQDate().day(); }
    DayOfWeek Weekday() const { return static_cast<DayOfWeek>(ToQDate().dayOfWeek() % 7); }
    constexpr TimeSpan TimeOfDay() const { return sinceYearOne_ - Date().sinceYearOne_; }
    /// The midnight with which this day began.
    constexpr DateTime Date() const { return DateTime() + std::chrono::floor<std::chrono::days>(sinceYearOne_); }
    constexpr DateTime WholeSeconds() const
    {
        return DateTime() + std::chrono::floor<std::chrono::seconds>(sinceYearOne_);
    }

    constexpr DateTime AddDays(double days) const { return *this + days * 24h; }
    constexpr DateTime AddHours(double hours) const { return *this + hours * 1h; }
    constexpr DateTime AddMinutes(double minutes) const { return *this + minutes * 1min; }
    constexpr DateTime AddSeconds(double seconds) const { return *this + seconds * 1s; }

    QDate ToQDate() const;
    QTime ToQTime() const;
    /// The same reading in the device's zone.
    QDateTime ToQDateTime() const { return {ToQDate(), ToQTime()}; }
    /// Latin digits whatever the locale. The default is the form in which dates are stored.
    QString ToString(const QString& format = QStringLiteral("yyyy/MM/dd HH:mm:ss")) const;

    /// Stops at the first or the last moment of the calendar, however far the span reaches.
    template <typename Rep, typename Period>
    constexpr DateTime& operator+=(std::chrono::duration<Rep, Period> span)
    {
        const double ticks = std::chrono::duration<double, TimeSpan::period>(span).count();
        if (ticks != ticks)
            return *this;
        if (ticks >= static_cast<double>((Last - sinceYearOne_).count()))
            sinceYearOne_ = Last;
        else if (ticks <= static_cast<double>(-sinceYearOne_.count()))
            sinceYearOne_ = {};
        else
            sinceYearOne_ = std::clamp(sinceYearOne_ + std::chrono::round<TimeSpan>(span), TimeSpan{}, Last);
        return *this;
    }

    template <typename Rep, typename Period>
    constexpr DateTime operator+(std::chrono::duration<Rep, Period> span) const
    {
        return DateTime(*this) += span;
    }

    template <typename Rep, typename Period>
    constexpr DateTime operator-(std::chrono::duration<Rep, Period> span) const
    {
        return *this + -span;
    }

    constexpr TimeSpan operator-(DateTime earlier) const { return sinceYearOne_ - earlier.sinceYearOne_; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    /// The last tick of 9999-12-31.
    static constexpr TimeSpan Last{3'155'378'975'999'999'999};

    TimeSpan sinceYearOne_{};
};

/// In JSON a date is its default text; one that cannot be read is the default date.
void to_json(Json& json, const DateTime& date);
void from_json(const Json& json, DateTime& date);

std::ostream& operator<<(std::ostream& stream, const DateTime& date);
