#include "shop/ads/video_limit.h"

#include "core/time/game_time.h"
#include "core/utility/saturating.h"
#include "platform/data/prefs.h"

using namespace Platform;

namespace Game::Ads {
namespace {

constexpr auto CountKey = "NumberOfVideoPlaysPerDay";
constexpr auto WindowKey = "VideoPlaysPerDayDate";
constexpr auto LongPauseKey = "LongPauseBetweenAds";
constexpr auto ShortPauseKey = "PauseTimeBetweenAd";

QString KeyOf(const char* name, int id)
{
    return name + QString::number(id);
}

DateTime StoredDate(const QString& key)
{
    return Prefs::HasKey(key) ? Utility::DateParse(Prefs::GetString(key)) : Utility::TryTimeNow();
}

int SecondsLeft(const QString& key)
{
    // A date stored under another clock may lie more seconds away than an int holds.
    return Utility::SaturatingCast<int>(std::max<qint64>(0, (StoredDate(key) - Utility::TryTimeNow()) / 1s));
}

void StoreDateIn(const QString& key, std::chrono::seconds span)
{
    Prefs::Set(key, (Utility::TryTimeNow() + span).ToString());
}

} // namespace

void VideoLimit::SetAuto()
{
    Active = true;
    Id = 1;
    NumberOfVideoPlaysPerDay = 10;
    NumberOfVideoPlaysPerTime = 3600;
    PauseTimeBetweenAd = 0;
}

bool VideoLimit::Status() const
{
    if (!Active)
        return true;
    if (SecondsLeft(KeyOf(WindowKey, Id)) == 0) {
        StoreDateIn(KeyOf(WindowKey, Id), 24h);
        Prefs::Set(KeyOf(CountKey, Id), 0);
    }
    return Prefs::GetInt(KeyOf(CountKey, Id)) < NumberOfVideoPlaysPerDay && GetLongTimer() == 0 && GetTimer() == 0;
}

void VideoLimit::SetLimit() const
{
    if (!Active)
        return;
    const int count = Utility::SaturatingAdd(Prefs::GetInt(KeyOf(CountKey, Id)), 1);
    Prefs::Set(KeyOf(CountKey, Id), count);
    if (count >= NumberOfVideoPlaysPerTime)
        StoreDateIn(KeyOf(LongPauseKey, Id), LongPauseBetweenAds * 1s);
    else if (PauseTimeBetweenAd > 0)
        StoreDateIn(KeyOf(ShortPauseKey, Id), PauseTimeBetweenAd * 1s);
}

void VideoLimit::DeleteLimit() const
{
    for (const char* name : {CountKey, WindowKey, LongPauseKey, ShortPauseKey})
        Prefs::DeleteKey(KeyOf(name, Id));
}

int VideoLimit::GetTimer() const
{
    return Active ? SecondsLeft(KeyOf(ShortPauseKey, Id)) : 0;
}

int VideoLimit::GetLongTimer() const
{
    return Active ? SecondsLeft(KeyOf(LongPauseKey, Id)) : 0;
}

DateTime VideoLimit::GetLongDate() const
{
    return Active ? StoredDate(KeyOf(LongPauseKey, Id)) : DateTime();
}

} // namespace Game::Ads
