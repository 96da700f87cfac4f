/*
 * Turns the second network's events into results that a caller can await. Showing an ad clears the
 * matching field, then waits until an event handler fills it: outcome_ for videos,
 * interstitialCloseAd_ for interstitials. SecondNetworkSetup has to run first, as it prepares the
 * ads and registers this object for the events.
 */
#include "shop/ads/ads_listener.h"

#include "platform/device/log.h"
#include "platform/time/wait.h"

using namespace Platform;

namespace Game::Ads {

AdsListener::~AdsListener()
{
    // An object that never registered must not remove another's listener.
    if (!isListening_)
        return;
    Port<SecondAdsPort>()->SetListener(nullptr);
    Log::Info("AddListener DESTROY");
}

void AdsListener::SecondNetworkSetup(const QString& videoId, const QString& interstitialId)
{
    const Port<SecondAdsPort> network;
    network->Prepare(AdKind::Rewarded, videoId);
    network->Prepare(AdKind::Interstitial, interstitialId);
    // A repeated setup prepares the ads again but registers just once.
    if (std::exchange(isListening_, true))
        return;
    network->SetListener(this);
    Log::Info("AddListener SUCCESS");
}

bool AdsListener::IsVideoLoaded() const
{
    return !VideoResponseId.isEmpty() && Port<SecondAdsPort>()->IsLoaded(VideoResponseId);
}

Task<VideoOutcome> AdsListener::VideoPlay()
{
    Log::Info(IsVideoLoaded() ? "A rewarded ad is loaded" : "No rewarded ad is loaded");
    if (!IsVideoLoaded())
        co_return VideoOutcome::Failed;
    // Must come before Show, or an event that arrives at once would be wiped and the wait would
    // not end.
    outcome_.reset();
    Port<SecondAdsPort>()->Show(AdKind::Rewarded, VideoResponseId);
    co_await WaitUntil([this] { return outcome_.has_value(); });
    co_return outcome_.value_or(VideoOutcome::Failed);
}

Task<> AdsListener::ShowAds()
{
    if (!Port<SecondAdsPort>()->IsLoaded(InterstitialResponseId))
        co_return;
    interstitialCloseAd_ = false;
    Port<SecondAdsPort>()->Show(AdKind::Interstitial, InterstitialResponseId);
    while (!interstitialCloseAd_)
        co_await Delay(100ms);
}

void AdsListener::OnError(const QString& placementId, const QString& reason)
{
    Log::Error("placement: " + placementId + " error: " + reason);
    // An error for another placement must not end the video's wait, and an outcome already there
    // is kept.
    if (placementId == VideoResponseId && !outcome_)
        outcome_ = VideoOutcome::Failed;
}

void AdsListener::OnRewardedLoaded(const QString& placementId)
{
    Log::Info("OnRewardedLoaded " + placementId);
}

void AdsListener::OnRewardedClosed(const QString& /*placementId*/, bool isRewarded)
{
    // A reward wins over an earlier failure; without one, a failure already noted stays and is not
    // turned into Closed.
    outcome_ = isRewarded ? VideoOutcome::Watched : outcome_.value_or(VideoOutcome::Closed);
}

void AdsListener::OnInterstitialAdLoaded(const QString& placementId)
{
    Log::Info("OnInterstitialAdLoaded " + placementId);
}

void AdsListener::OnInterstitialAdClosed(const QString& /*placementId*/)
{
    interstitialCloseAd_ = true;
}

} // namespace Game::Ads
