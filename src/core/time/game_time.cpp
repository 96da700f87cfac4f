#include "core/time/game_time.h"

#include "core/server/server_time.h"
#include "core/store/store_gateway.h"
#include "core/time/steady_clock.h"
#include "core/time/stored_moment.h"
#include "core/timers/countdown_text.h"
#include "platform/data/prefs.h"
#include "platform/device/log.h"

#include <QTimeZone>

namespace Game::Utility {
namespace {

namespace Log = Platform::Log;
namespace Prefs = Platform::Prefs;

constexpr auto DayFormat = "yyyy/MM/dd";

/// True, and shut again until the day of `nextMark`, once the stored day has come. A stored day beyond any mark
/// that the gate sets, `span` ahead at most, has come.
bool PassGate(const QString& name, DateTime now, DateTime nextMark, TimeSpan span)
{
    const QString today = now.ToString(DayFormat);
    const QString stored = Store::GameStore::ReadValue(name, today);
    Log::Info("<color=white>NOW = " + today + ", STORE = " + stored + "</color>");
    if (now < OwnMoment(DateTime::TryParse(stored).value_or(now), now, span))
        return false;
    Store::GameStore::WriteValue(name, nextMark.ToString(DayFormat));
    return true;
}

} // namespace

DateTime TimeNow()
{
    return ServerTimeUsing ? TimeServerNow() : SteadyClock::Now();
}

DateTime TryTimeNow()
{
    return TimeNow().WholeSeconds();
}

DateTime TimeServerNow()
{
    return Server::ServerTime::Instance()->GetLocalNow();
}

DateTime TimeServerUTCNow()
{
    return Server::ServerTime::Instance()->GetUTCNow();
}

PersianDate TimeNowPersian()
{
    return PersianDate(TimeNow());
}

PersianDate TryPersianTimeNow()
{
    return PersianDate(TryTimeNow());
}

DateTime DateParse(const QString& text)
{
    const auto date = DateTime::TryParse(text);
    return date ? *date : TimeNow();
}

PersianDate DatePersianParse(const QString& text)
{
    Log::Info(text);
    return PersianDate::TryParse(text).value_or(TimeNowPersian());
}

QString GetPlayTime(DateTime date)
{
    const TimeSpan span = std::chrono::abs(TimeNow() - date);
    if (span > 48h)
        return QString("%1d %2h %3m").arg(span / 24h).arg(span / 1h % 24).arg(span / 1min % 60);
    return Events::ClockText(span);
}

bool IsANewDay(const QString& name, int nextDays)
{
    const DateTime now = TimeNow();
    return PassGate(name, now, now.AddDays(nextDays), nextDays * 24h);
}

bool IsANewWeek(const QString& name, DayOfWeek day)
{
    const DateTime now = TimeNow();
    const int daysAhead = (static_cast<int>(day) - static_cast<int>(now.Weekday()) + 6) % 7 + 1;
    const DateTime nextWeek = now.AddDays(daysAhead);
    // Passed on the weekday itself, the gate marks a whole week on: the longest that it sets.
    if (!PassGate(name, now, nextWeek, 7 * 24h))
        return false;
    Log::Info("<color=white>START NEW WEEK = " + nextWeek.ToString(DayFormat) + "</color>");
    return true;
}

QString GetLocalTimeZoneInfo()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) {
        Log::Error("Local System Time Zone is invalid.");
        return {};
    }
    QString standardName = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    Log::Info("LocalTimeZone StandardName: " + standardName);
    Log::Info("LocalTimeZone ID: " + QString::fromUtf8(zone.id()));
    Log::Info("LocalTimeZone DisplayName: " + zone.displayName(QTimeZone::GenericTime));
    Log::Info(QString("LocalTimeZone SupportsDaylightSavingTime: ") + (zone.hasDaylightTime() ? "True" : "False"));
    Log::Info("LocalTimeZone CurrentTimeInLocalTimeZone: " + SteadyClock::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    return standardName;
}

qint64 GetElapsedTime()
{
    // The monotonic clock counts from the boot, but leaves out sleep; the frame clock has it from here on.
    static const Seconds AtFrameZero =
        std::chrono::steady_clock::now().time_since_epoch() - Platform::FrameClock::RealTime();
    return std::chrono::round<std::chrono::milliseconds>(AtFrameZero + Platform::FrameClock::RealTime()).count();
}

DateTime AdvanceRealtimeSinceStartup()
{
    constexpr auto BootKey = "TimeStartup";

    // Nothing tells of a reboot between two runs, so each run takes its own anchor.
    static bool isAnchored = false;
    const std::chrono::milliseconds uptime(GetElapsedTime());
    if (!std::exchange(isAnchored, true) || !Prefs::HasKey(BootKey))
        Prefs::Set(BootKey, QString::number((TimeNow() - uptime).Ticks()));
    return DateTime::FromTicks(Prefs::GetString(BootKey).toLongLong()) + uptime;
}

} // namespace Game::Utility
