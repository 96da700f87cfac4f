#pragma once

#include "platform/services/ad_networks.h"
#include "shop/ads/video.h"

namespace Game::Ads {

/// Prepares and shows the second network's ads, and hears its events.
class AdsListener final : public QObject, public Platform::SecondAdsListener {
public:
    ~AdsListener() override;

    QString VideoResponseId;
    QString InterstitialResponseId;

    void SecondNetworkSetup(const QString& videoId, const QString& interstitialId);
    bool IsVideoLoaded() const;
    /// Fails at once when no video is loaded.
    Task<VideoOutcome> VideoPlay();
    /// Shows the interstitial, if one is loaded, until it is closed.
    Task<> ShowAds();

private:
    void OnError(const QString& placementId, const QString& reason) override;
    void OnRewardedLoaded(const QString& placementId) override;
    void OnRewardedClosed(const QString& placementId, bool isRewarded) override;
    void OnInterstitialAdLoaded(const QString& placementId) override;
    void OnInterstitialAdClosed(const QString& placementId) override;

    bool isListening_ = false;
    bool interstitialCloseAd_ = false;
    std::optional<VideoOutcome> outcome_;
};

} // namespace Game::Ads
