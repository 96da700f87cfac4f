#pragma once

#include "platform/scene/scene_component.h"
#include "shop/ads/ads_data.h"
#include "shop/ads/ads_listener.h"
#include "shop/ads/interstitial_ad.h"
#include "shop/ads/offline_games.h"

namespace Game::Ads {

/// The ads manager: which network serves each kind of ad, and whether this player gets it at all.
class GameAds : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    // Every initialisation resets these three to the table's values, until the next scene sets them again.
    PUBLISHED(bool, VideoRewardingSupport, videoRewardingSupport)
    PUBLISHED(bool, InterstitialSupport, interstitialSupport)
    PUBLISHED(bool, NativeSupport, nativeSupport)
    /// A premium player gets no interstitials and no native ads.
    PUBLISHED(bool, LimitedAccess, limitedAccess)

    PUBLISHED(bool, ShowsDebugPanel, showsDebugPanel)
    /// What `Print` has collected for the debug panel.
    PUBLISHED(QString, Message, message)
    /// The network that does not serve videos now.
    PUBLISHED(QString, OtherNetwork, otherNetwork)

public:
    static inline Slot<GameAds> Core;

    AdsData Database;
    OfflineGames OfflineDatabase;

    /// Puts these switches in force and initialises the networks again.
    void SetAdsManager(const AdsSupport& switches);
    const AdsSupport& Switches() const { return switches_; }
    AdsListener& Listener() { return listener_; }

    bool GetRewardedReady() const;
    bool VideoAccess() const { return VideoRewardingSupport() && GetRewardedReady(); }
    bool VideoLimitAccess() const;
    int VideoLimitTimer() const { return videoAd_->VideoAdLimit.GetTimer(); }
    int VideoLimitLongTimer() const { return videoAd_->VideoAdLimit.GetLongTimer(); }
    DateTime VideoLimitLongDate() const { return videoAd_->VideoAdLimit.GetLongDate(); }
    bool InterstitialAccess() const { return InterstitialSupport() && !LimitedAccess(); }
    bool NativeAccess() const { return NativeSupport() && !LimitedAccess(); }
    Q_INVOKABLE static bool AdsAccess() { return true; }

    void VideoInit(const AdsPort::VideoPrompts& prompts) { prompts_ = prompts; }
    void VideoDialog(int id);
    /// Plays one rewarded video; true when it was watched to the end.
    Task<bool> VideoAdReward(VideoLimit setting = {});
    /// The videos ever watched to the end.
    static int VideoAdCounter();
    static void SetNewVideoAdCounter();

    /// See `InterstitialAd::Request`.
    Task<> InterstitialRequest(bool pause, Seconds away);
    /// Skips the next interstitial: for just before the game sends the player to another app.
    void PauseInterstitialAds() { ignoreInterstitialAd_ = true; }
    bool IsPauseInterstitialAds() const { return ignoreInterstitialAd_; }

    void Print(const QString& message);

    // The debug panel.
    Q_INVOKABLE void DebugInterstitial();
    Q_INVOKABLE void DebugVideo() { VideoAdReward(); }
    Q_INVOKABLE void DebugFlipNetworks();
    Q_INVOKABLE static bool IsPremium();

private:
    void OnCreated() override;
    void OnPause() override;
    void OnResume() override;

    void SetFastAdsManager();
    Task<> Initialise();
    bool UsesSecondNetwork() const;
    void InterstitialSetup();
    void VideoSetup();

    AdsSupport switches_;
    AdsListener listener_;
    AdsPort::VideoPrompts prompts_;
    std::shared_ptr<InterstitialAd> interstitialAd_;
    std::shared_ptr<Video> videoAd_;
    /// Not always `videoAd_`, which an initialisation may replace in the middle of a play.
    std::weak_ptr<Video> playing_;
    Seconds startupTimer_{};
    bool ignoreInterstitialAd_ = false;
};

} // namespace Game::Ads
