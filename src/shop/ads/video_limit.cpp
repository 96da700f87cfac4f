/*
 * Decides whether a rewarded video may play, from a count and three moments kept in `Prefs`.
 * `Status` is asked before a video and `SetLimit` is called after a rewarded one. Both are const
 * yet write to the stored values, so copies with the same `Id` share one limit.
 */
#include "shop/ads/video_limit.h"

#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "core/utility/saturating.h"
#include "platform/data/prefs.h"

using namespace Platform;

namespace Game::Ads {
namespace {

constexpr auto CountKey = "NumberOfVideoPlaysPerDay";
constexpr auto WindowKey = "VideoPlaysPerDayDate";
constexpr auto LongPauseKey = "LongPauseBetweenAds";
constexpr auto ShortPauseKey = "PauseTimeBetweenAd";
constexpr std::chrono::hours DayWindow{24};

QString KeyOf(const char* name, int id)
{
    return name + QString::number(id);
}

/// `longestWait` is the furthest ahead that the limit itself stores the moment.
DateTime StoredDate(const QString& key, TimeSpan longestWait)
{
    // A missing key reads as the present moment, which leaves no time to wait.
    const DateTime now = Utility::TryTimeNow();
    return Prefs::HasKey(key) ? Utility::OwnMoment(Utility::DateParse(Prefs::GetString(key)), now, longestWait)
                              : now;
}

int SecondsLeft(const QString& key, TimeSpan longestWait)
{
    // A moment in the past gives 0 rather than a negative number, and parts of a second are
    // dropped: 0.4 s left counts as 0.
    return Utility::SaturatingCast<int>(
        std::max<qint64>(0, (StoredDate(key, longestWait) - Utility::TryTimeNow()) / 1s));
}

void StoreDateIn(const QString& key, std::chrono::seconds span)
{
    Prefs::Set(key, (Utility::TryTimeNow() + span).ToString());
}

} // namespace

TimeSpan VideoLimit::LongestPause() const
{
    return std::max(LongPauseBetweenAds, 0) * std::chrono::seconds(1);
}

void VideoLimit::SetAuto()
{
    Active = true;
    Id = 1;
    // Allows ten videos a day without a short pause. The count stops at 10, far below 3600, so no
    // long pause starts either.
    NumberOfVideoPlaysPerDay = 10;
    NumberOfVideoPlaysPerTime = 3600;
    PauseTimeBetweenAd = 0;
}

bool VideoLimit::Status() const
{
    if (!Active)
        return true;
    // The day is not a calendar day: it lasts 24 hours from the check that opened it. Opening a
    // window also resets the count, or the old total would carry over.
    if (SecondsLeft(KeyOf(WindowKey, Id), DayWindow) == 0) {
        StoreDateIn(KeyOf(WindowKey, Id), DayWindow);
        Prefs::Set(KeyOf(CountKey, Id), 0);
    }
    // With a limit of 10, a count of 9 still lets a video play and a count of 10 does not. Either
    // pause blocks it as well.
    return Prefs::GetInt(KeyOf(CountKey, Id)) < NumberOfVideoPlaysPerDay && GetLongTimer() == 0 && GetTimer() == 0;
}

void VideoLimit::SetLimit() const
{
    if (!Active)
        return;
    // Saturates, since a count that wrapped to a negative number would lift the limit.
    const int count = Utility::SaturatingAdd(Prefs::GetInt(KeyOf(CountKey, Id)), 1);
    Prefs::Set(KeyOf(CountKey, Id), count);
    // A video starts one pause at most, and the long one takes precedence.
    if (count >= NumberOfVideoPlaysPerTime)
        StoreDateIn(KeyOf(LongPauseKey, Id), LongPauseBetweenAds * 1s);
    else if (PauseTimeBetweenAd > 0)
        StoreDateIn(KeyOf(ShortPauseKey, Id), PauseTimeBetweenAd * 1s);
}

void VideoLimit::DeleteLimit() const
{
    // Without these keys both pauses read as over, and the next `Status` opens a new window with a
    // count of 0.
    for (const char* name : {CountKey, WindowKey, LongPauseKey, ShortPauseKey})
        Prefs::DeleteKey(KeyOf(name, Id));
}

int VideoLimit::GetTimer() const
{
    return Active ? SecondsLeft(KeyOf(ShortPauseKey, Id), std::max(PauseTimeBetweenAd, 0) * 1s) : 0;
}

int VideoLimit::GetLongTimer() const
{
    return Active ? SecondsLeft(KeyOf(LongPauseKey, Id), LongestPause()) : 0;
}

DateTime VideoLimit::GetLongDate() const
{
    // While active with no pause stored, this is the present moment; an inactive limit gives a
    // default `DateTime`.
    return Active ? StoredDate(KeyOf(LongPauseKey, Id), LongestPause()) : DateTime();
}

} // namespace Game::Ads
