/*
 * Reads, prints and steps Solar Hijri dates on top of a single stored moment. Year, month and day
 * are not kept: QCalendar derives them from the moment when asked, and the numbers and texts are
 * built from those. Dates given as parts, as a number or as text all pass through FromParts, which
 * refuses days that the calendar lacks.
 */
#include "core/time/persian_date.h"

#include <QCalendar>
#include <QRegularExpression>

namespace {

constexpr std::array MonthNames{"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                                "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};
constexpr std::array WeekdayNames{"شنبه", "یکشنبه", "دوشنبه", "سه\u200Cشنبه", "چهارشنبه", "پنج\u200Cشنبه", "جمعه"};

QCalendar SolarHijri()
{
    return QCalendar(QCalendar::System::Jalali);
}

} // namespace

std::optional<PersianDate> PersianDate::FromParts(int year, int month, int day)
{
    // The year bounds keep ToNumber at no more than eight digits. A day that exists only in leap
    // years, such as 1402/12/30, gives nothing.
    if (year < 1 || year > 9999 || !SolarHijri().isDateValid(year, month, day))
        return std::nullopt;
    return PersianDate(DateTime(QDate(year, month, day, SolarHijri())));
}

std::optional<PersianDate> PersianDate::FromNumber(int yyyymmdd)
{
    // Seven digits or fewer, and negatives, stop here; nine digits yield a year above 9999, which
    // FromParts refuses. 14020512 splits into 1402, 5 and 12.
    if (yyyymmdd < 1000'00'00)
        return std::nullopt;
    return FromParts(yyyymmdd / 1'00'00, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

std::optional<PersianDate> PersianDate::TryParse(const QString& text)
{
    static const QRegularExpression Pattern(
        R"(^(\d{4})[/-](\d\d?)[/-](\d\d?)(?: +(\d\d?):(\d\d?)(?::(\d\d?))?)?$)");

    const auto match = Pattern.match(text.trimmed());
    const auto part = [&match](int index) { return match.captured(index).toInt(); };
    // Groups that did not match read as 0, so a text that fails the pattern arrives as year 0 and
    // is refused, while a missing time becomes midnight.
    const auto day = FromParts(part(1), part(2), part(3));
    const QTime time(part(4), part(5), part(6));
    if (!day || !time.isValid())
        return std::nullopt;
    return PersianDate(DateTime(day->moment_.ToQDate(), time));
}

int PersianDate::Year() const
{
    return moment_.ToQDate().year(SolarHijri());
}

int PersianDate::Month() const
{
    return moment_.ToQDate().month(SolarHijri());
}

int PersianDate::Day() const
{
    return moment_.ToQDate().day(SolarHijri());
}

int PersianDate::DaysInMonth() const
{
    return moment_.ToQDate().daysInMonth(SolarHijri());
}

int PersianDate::ToNumber() const
{
    return Year() * 1'00'00 + Month() * 100 + Day();
}

int PersianDate::WeekColumn() const
{
    // Relies on the enum counting Sunday as 0 and Saturday as 6: (6 + 1) % 7 = 0.
    return (static_cast<int>(moment_.Weekday()) + 1) % 7;
}

QString PersianDate::MonthName() const
{
    return MonthNames.at(Month() - 1);
}

QString PersianDate::WeekdayName() const
{
    return WeekdayNames.at(WeekColumn());
}

PersianDate PersianDate::AddMonths(int months) const
{
    // The calendar works on the date alone, so the time of day is added back afterwards. One month
    // after 31 Shahrivar is 30 Mehr.
    return PersianDate(DateTime(moment_.ToQDate().addMonths(months, SolarHijri())) + moment_.TimeOfDay());
}

QString PersianDate::ToShortString() const
{
    return QString::asprintf("%04d/%02d/%02d", Year(), Month(), Day());
}

QString PersianDate::ToLongString() const
{
    return QString("%1 %2 %3 %4").arg(WeekdayName()).arg(Day()).arg(MonthName()).arg(Year());
}

QString PersianDate::ToString() const
{
    return ToShortString() + "   " + moment_.ToString("HH:mm:ss");
}
