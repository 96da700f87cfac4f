#pragma once

#include "core/ports/ads_port.h"

/// Leads to the ads manager. Before the first menu there is none, and no ad.
class LiveAdsPort final : public AdsPort {
public:
    bool Exists() const override;
    bool VideoAccess() const override;
    Task<bool> VideoAdReward() override;
    void SetAdsManager(const Game::Ads::AdsSupport& switches) override;
    void VideoInit(const VideoPrompts& prompts) override;
    void VideoDialog(int id) override;
    void SetVideoRewardingSupport(bool allowed) override;
    void SetInterstitialSupport(bool allowed) override;
    void SetNativeSupport(bool allowed) override;
    void SetLimitedAccess(bool limited) override;
    void InterstitialRequest(bool pause, float seconds) override;
    void PauseInterstitialAds() override;
};
