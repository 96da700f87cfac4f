/*
 * Passes each call on to the GameAds in Core, looked up anew every time. Without one, queries
 * answer false and commands are dropped, not kept for later, so a setting made too early has to be
 * made again once Exists is true.
 */
#include "shop/ads/live_ads_port.h"

#include "shop/ads/game_ads.h"

using Game::Ads::GameAds;

bool LiveAdsPort::Exists() const
{
    return static_cast<bool>(GameAds::Core);
}

bool LiveAdsPort::VideoAccess() const
{
    return Exists() && GameAds::Core->VideoAccess();
}

Task<bool> LiveAdsPort::VideoAdReward()
{
    // The && stops before the await when there is no manager, so the caller simply gets false.
    co_return Exists() && co_await GameAds::Core->VideoAdReward();
}

void LiveAdsPort::SetAdsManager(const Game::Ads::AdsSupport& switches)
{
    if (Exists())
        GameAds::Core->SetAdsManager(switches);
}

void LiveAdsPort::VideoInit(const VideoPrompts& prompts)
{
    if (Exists())
        GameAds::Core->VideoInit(prompts);
}

void LiveAdsPort::VideoDialog(int id)
{
    if (Exists())
        GameAds::Core->VideoDialog(id);
}

void LiveAdsPort::SetVideoRewardingSupport(bool allowed)
{
    if (Exists())
        GameAds::Core->SetVideoRewardingSupport(allowed);
}

void LiveAdsPort::SetInterstitialSupport(bool allowed)
{
    if (Exists())
        GameAds::Core->SetInterstitialSupport(allowed);
}

void LiveAdsPort::SetNativeSupport(bool allowed)
{
    if (Exists())
        GameAds::Core->SetNativeSupport(allowed);
}

void LiveAdsPort::SetLimitedAccess(bool limited)
{
    if (Exists())
        GameAds::Core->SetLimitedAccess(limited);
}

void LiveAdsPort::InterstitialRequest(bool pause, float seconds)
{
    // The returned task is not awaited: the cycle runs on by itself after this call returns.
    if (Exists())
        GameAds::Core->InterstitialRequest(pause, Seconds(seconds));
}

void LiveAdsPort::PauseInterstitialAds()
{
    if (Exists())
        GameAds::Core->PauseInterstitialAds();
}
