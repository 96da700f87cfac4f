/*
 * Turns a span into label text, either a clock or days with smaller units, after dropping its
 * sign.
 */
#include "core/timers/countdown_text.h"

namespace Game::Events {
namespace {

QString TwoDigits(qint64 number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QStringList ClockFields(TimeSpan span)
{
    // Minutes and seconds wrap at 60 but hours do not wrap at 24, so 30 h 5 min 9 s reads
    // 30:05:09.
    QStringList fields{TwoDigits(span / 1min % 60), TwoDigits(span / 1s % 60)};
    if (span >= 1h)
        fields.prepend(QString::number(span / 1h));
    return fields;
}

/// The largest unit below a day that is not zero.
QString UnitText(TimeSpan span)
{
    // Whole days are left out, as the caller prints them: 48 h 5 min gives 5 minutes here, and
    // exactly 48 h gives 0 seconds.
    if (const qint64 hours = span / 1h % 24; hours != 0)
        return QString("%1 ساعت").arg(hours);
    if (const qint64 minutes = span / 1min % 60; minutes != 0)
        return QString("%1 دقیقه").arg(minutes);
    return QString("%1 ثانیه").arg(span / 1s % 60);
}

} // namespace

QString ClockText(TimeSpan span)
{
    return ClockFields(std::chrono::abs(span)).join(u':');
}

QString CountdownText(TimeSpan span, CountdownStyle style)
{
    span = std::chrono::abs(span);
    if (style.English)
        return span > 48h ? QString("%1d %2h").arg(span / 24h).arg(span / 1h % 24) : ClockText(span);
    if (style.Persian && span > 30h)
        return QString("%1 روز و %2").arg(span / 24h).arg(UnitText(span));
    // Days round up, so one second past 48 hours already reads as 3 days.
    if (span > 48h)
        return QString("%1 روز").arg(std::chrono::ceil<std::chrono::days>(span).count());

    QStringList fields = ClockFields(span);
    if (style.Reverse)
        std::ranges::reverse(fields);
    return fields.join(u':');
}

} // namespace Game::Events
