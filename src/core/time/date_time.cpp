/*
 * Converts between text, Qt's dates and times, and a count of 100 ns ticks from the start of year
 * one. Parsing tries the wall-clock forms first and then those that name a zone, which are turned
 * into the device's local time, so either way the result carries no zone. JSON and streams both
 * use the default text.
 */
#include "core/time/date_time.h"

#include <QLocale>
#include <QRegularExpression>

#include <ostream>

namespace {

// Qt's Julian day number of 0001-01-01, subtracted so that this date has zero ticks.
constexpr qint64 JulianDayOfYearOne = 1'721'426;

/// "14:37", "14:37:10.25" or "2:37:10 PM"; the empty text is midnight.
QTime ParseTime(const QString& text)
{
    if (text.isEmpty())
        return {0, 0};
    // A format must match the whole text, so "2:37 PM" fails the 24-hour formats and is read by
    // the last one.
    for (const char* format : {"H:m:s", "H:m", "h:m:s AP", "h:m AP"}) {
        if (const QTime time = QLocale::c().toTime(text, format); time.isValid())
            return time;
    }
    // Takes fractions of a second, which none of the formats above allow: "14:37:10.25" has 250
    // ms.
    return QTime::fromString(text, Qt::ISODateWithMs);
}

std::optional<DateTime> ParseWallClock(const QString& text)
{
    static const QRegularExpression YearFirst(
        R"(^(?<y>\d{4})[/-](?<m>\d\d?)[/-](?<d>\d\d?)(?:[ T]+(?<t>[\d:. APM]+))?$)");
    static const QRegularExpression MonthFirst(
        R"(^(?<m>\d\d?)[/-](?<d>\d\d?)[/-](?<y>\d{4})(?: +(?<t>[\d:. APM]+))?$)");

    // A pattern that does not match captures empty texts, which read as 0, and QDate(0, 0, 0) is
    // invalid; so the loop needs no separate check of the match. "2024/02/30" fails in the same
    // way.
    for (const auto* pattern : {&YearFirst, &MonthFirst}) {
        const auto match = pattern->match(text);
        const QDate date(match.captured("y").toInt(), match.captured("m").toInt(), match.captured("d").toInt());
        if (const QTime time = ParseTime(match.captured("t")); date.isValid() && time.isValid())
            return DateTime(date, time);
    }
    return std::nullopt;
}

/// A moment that names its zone, as the device's clock would show it.
std::optional<DateTime> ParseZoned(QString text)
{
    static const QRegularExpression Zone(R"((Z|[+-]\d\d:?\d\d)$)");

    // The zone pattern below knows only Z and numeric offsets, so the ending of an HTTP date is
    // rewritten as one.
    text.replace(" GMT", " +0000");
    if (!Zone.match(text).hasMatch())
        return std::nullopt;
    for (const Qt::DateFormat format : {Qt::RFC2822Date, Qt::ISODateWithMs}) {
        // An HTTP date may name any year, but the ticks have no room for it.
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid() && moment.date().year() >= 1 && moment.date().year() <= 9999)
            return DateTime(moment.toLocalTime());
    }
    return std::nullopt;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(QDate(year, month, day), QTime(hour, minute, second))
{}

DateTime::DateTime(QDate date, QTime time)
{
    // Only impossible dates and times throw. A valid QDate outside the years 1 to 9999 passes, and
    // the addition below stops it at the nearer end of the calendar.
    if (!date.isValid() || !time.isValid())
        throw std::invalid_argument("There is no such date or time");
    *this += (date.toJulianDay() - JulianDayOfYearOne) * 24h + time.msecsSinceStartOfDay() * 1ms;
}

std::optional<DateTime> DateTime::TryParse(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The time part of a wall clock admits no Z or offset, so "2024-01-05T10:00:00Z" fails here as
    // a whole and goes on to ParseZoned.
    const auto date = ParseWallClock(trimmed);
    return date ? date : ParseZoned(trimmed);
}

QDate DateTime::ToQDate() const
{
    return QDate::fromJulianDay(JulianDayOfYearOne + Date().sinceYearOne_ / 24h);
}

QTime DateTime::ToQTime() const
{
    // Ticks below a millisecond are cut off. A day has at most 86,399,999 whole milliseconds,
    // which fits an int.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(TimeOfDay() / 1ms));
}

QString DateTime::ToString(const QString& format) const
{
    // As UTC, so that an hour which the device's zone skips is still printed.
    return QLocale::c().toString(QDateTime(ToQDate(), ToQTime(), Qt::UTC), format);
}

void to_json(Json& json, const DateTime& date)
{
    // The default text ends at the seconds, so any fraction is lost on the way through JSON.
    json = date.ToString();
}

void from_json(const Json& json, DateTime& date)
{
    date = DateTime::TryParse(json.get<QString>()).value_or(DateTime());
}

std::ostream& operator<<(std::ostream& stream, const DateTime& date)
{
    return stream << date.ToString().toStdString();
}
