#pragma once

#include "core/ports/ads_support.h"
#include "platform/device/port.h"
#include "platform/time/task.h"

#include <functional>

/// The ads manager, as the layers below the shop see it.
class AdsPort {
public:
    /// How the rewarded-video flow speaks to the player.
    struct VideoPrompts {
        std::function<void(bool busy)> Wait;
        std::function<void(const QString& text)> Print;
        /// The answer comes back through `VideoDialog`.
        std::function<void(const QString& title, const QString& text, const QString& verify)> Dialog;
    };

    virtual ~AdsPort() = default;

    virtual bool Exists() const { return false; }

    /// Rewarded videos are on and the chosen network has one ready.
    virtual bool VideoAccess() const { return false; }
    /// Plays a rewarded video; true when it was watched to the end.
    virtual Task<bool> VideoAdReward() { co_return false; }
    virtual void SetAdsManager(const Game::Ads::AdsSupport& /*switches*/) {}
    virtual void VideoInit(const VideoPrompts& /*prompts*/) {}
    /// 1 when the player agreed, else 0.
    virtual void VideoDialog(int /*id*/) {}

    virtual void SetVideoRewardingSupport(bool /*allowed*/) {}
    virtual void SetInterstitialSupport(bool /*allowed*/) {}
    virtual void SetNativeSupport(bool /*allowed*/) {}
    /// A premium player sees no interstitials.
    virtual void SetLimitedAccess(bool /*limited*/) {}

    /// With `pause`, only notes the time; otherwise asks for an interstitial.
    virtual void InterstitialRequest(bool /*pause*/, float /*seconds*/) {}
    /// Skips the next interstitial, such as the one on coming back from a link.
    virtual void PauseInterstitialAds() {}
};
