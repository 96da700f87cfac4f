// The video row of FreeCoins: a daily quota, after which each cooldown that ends frees one more video.
// Neither the cooldown nor the doubled offer is judged before the trusted time has come; nor is there a video.

#include "core/hub/app_bookkeeping.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "meta/free_coins/free_coins.h"

using Game::Utility::TimeNow;
using GameCenter::VideoAdsCoinsDaily;
using GameCenter::Store::LoadGame;
using GameCenter::Store::SaveGame;

namespace {

constexpr auto CooldownKey = "VideoCoinsFree";
constexpr auto DoubleKey = "DoubleCoinsMenu";
constexpr int DoubleOn = 6000;
constexpr int DoubleOff = 100;
constexpr int DoubleAbove = 4999;
constexpr int DoubledCoins = 2 * GameCenter::VideoAdCoins;
constexpr auto SearchingText = "در جستجوی تبلیغ...";

} // namespace

void FreeCoins::SetDouble()
{
    if (!GameCenter::GameDate.Active)
        return;
    if (Game::Utility::IsANewDay("NewVideoDays", 1)) {
        SaveGame(DoubleKey, DoubleOn);
        doubleNow_ = TimeNow() + 20min;
    } else if (TimeNow() > doubleNow_) {
        SaveGame(DoubleKey, DoubleOff);
    }
}

bool FreeCoins::IsDouble()
{
    return LoadGame(DoubleKey, Platform::Random::Below(0, 10000)) > DoubleAbove;
}

void FreeCoins::AddTime()
{
    SaveGame(CooldownKey, TimeNow().AddMinutes(GameCenter::Server->VideoAdsFreeTimer()).ToString());
}

void FreeCoins::SetVideo(const QString& text, bool active)
{
    VideoAd()->Offer(text, GameCenter::VideoAdCoins, active);
    VideoAd()->SetDouble(DoubledCoins, active && IsDouble());
}

void FreeCoins::VideoSetup()
{
    videoOffer_.Cancel();
    videoOffer_ = OfferVideos();
}

Task<> FreeCoins::OfferVideos()
{
    while (GameCenter::Server) {
        SetVideo(SearchingText, false);
        VideoAd()->Blank();
        co_await GameDelay(0.15s);

        if (GameCenter::GameDate.Active && VideoAdsCoinsDaily >= GameCenter::Server->VideoLimitFree())
            CheckCooldown();
        SetVideo(SearchingText, false);
        if (IsTimer() || CheckPause())
            co_return;
        co_await VideoStatus();
    }
}

Task<> FreeCoins::VideoStatus()
{
    co_await GameDelay(0.75s);
    while (!GameCenter::Server->VideoAdsActive())
        co_await GameDelay(2s);

    SetVideo("پخش تبلیغ", true);
    do
        co_await GameDelay(3s);
    while (GameCenter::Server->VideoAdsActive());
}

void FreeCoins::CheckCooldown()
{
    if (LoadGame(CooldownKey, "").isEmpty())
        AddTime();
    const DateTime now = TimeNow();
    std::optional<DateTime> end = DateTime::TryParse(LoadGame(CooldownKey, ""));

    cooldown_.Cancel();
    SetIsTimer(end && *end >= now);
    if (!IsTimer())
        return;
    // Only a clock far ahead can have put it beyond any cooldown.
    if (Game::Utility::OwnMoment(*end, now, GameCenter::Server->VideoAdsFreeTimer() * 1min) != *end) {
        end = now;
        SaveGame(CooldownKey, now.ToString());
    }
    VideoTime()->Setup(0, *end);
    cooldown_ = Cooldown(*end, true);
}

Task<> FreeCoins::Cooldown(DateTime end, bool endsQuota)
{
    do
        co_await NextFrame();
    while (TimeNow() <= end);

    SetIsTimer(false);
    // The daily bonus may have reset the count meanwhile.
    if (endsQuota)
        VideoAdsCoinsDaily = std::max(VideoAdsCoinsDaily - 1, 0);
    VideoSetup();
}

bool FreeCoins::CheckPause()
{
    // For a player who has paid it lasts hours, which no search for a video would explain.
    const DateTime end = ServerEvents::GetVideoDateLimit();
    if (!GameCenter::GameDate.Active || end <= TimeNow())
        return false;
    cooldown_.Cancel();
    SetIsTimer(true);
    VideoTime()->Setup(0, end);
    cooldown_ = Cooldown(end, false);
    return true;
}

Task<> FreeCoins::VideoCall()
{
    co_await Delay(100ms);
    const bool isDoubled = IsDouble();
    const QString status = isDoubled ? "COINS_DOUBLE_FREE" : "COINS_FREE";
    if (!co_await GameCenter::App::VideoPlay(status, VideoPopup::Coins, false))
        co_return;

    if (isDoubled) {
        SaveGame(DoubleKey, DoubleOff);
        VideoAd()->SetDouble(DoubledCoins, false);
    }
    ++VideoAdsCoinsDaily;
    AddTime();
    co_await Reward(isDoubled ? DoubledCoins : GameCenter::VideoAdCoins);
    VideoSetup();
}
