#pragma once

#include "platform/widgets/sprites.h"

#include <functional>

// The two networks that serve ads. Each answers on the main thread, and never inside the call that asked.
namespace Platform {

enum class AdKind { Rewarded, Interstitial, Native };

/// What a native ad gives the game to lay out.
struct NativeAdContent {
    QString Advertiser;
    QString Headline;
    QString Description;
    QString CallToAction;
    Sprite Icon;
    Sprite Image;
};

using AdFailure = std::function<void(const QString& message)>;

/// The mediation network: an ad is requested for a zone, then shown by the id that came back.
class MediationAdsPort {
public:
    enum class Completion { Completed, Skipped, Other };

    struct RewardedEvents {
        /// Comes before a close that is `Completed`.
        std::function<void()> Rewarded;
        std::function<void(Completion)> Closed;
        AdFailure Failed;
    };

    /// The game's views, lent to the network.
    struct NativeView {
        /// The call-to-action button is to run `press`.
        std::function<void(const NativeAdContent& content, std::function<void()> press)> Fill;
    };

    struct NativeEvents {
        std::function<void()> Impression;
        std::function<void()> Clicked;
        AdFailure Failed;
    };

    using AdReady = std::function<void(const QString& adId)>;

    virtual ~MediationAdsPort() = default;

    virtual void SetUserConsent(bool /*granted*/) {}
    virtual void Request(AdKind /*kind*/, const QString& /*zone*/, const AdReady&, const AdFailure&) {}
    virtual void ShowRewarded(const QString& /*adId*/, const RewardedEvents&) {}
    virtual void ShowInterstitial(const QString& /*adId*/, const std::function<void()>& /*closed*/,
                                  const AdFailure&)
    {}
    virtual void ShowNative(const QString& /*adId*/, const NativeView&, const NativeEvents&) {}
};

class SecondAdsListener {
public:
    virtual ~SecondAdsListener() = default;

    virtual void OnError(const QString& placementId, const QString& reason) = 0;
    virtual void OnRewardedLoaded(const QString& placementId) = 0;
    virtual void OnRewardedClosed(const QString& placementId, bool isRewarded) = 0;
    virtual void OnInterstitialAdLoaded(const QString& placementId) = 0;
    virtual void OnInterstitialAdClosed(const QString& placementId) = 0;
};

/// The second network: a placement is prepared once, and then loads its next ad after every show. It reports a
/// closing for every show, even one that failed.
class SecondAdsPort {
public:
    using NativeLoaded = std::function<void(const NativeAdContent&)>;

    virtual ~SecondAdsPort() = default;

    /// Null for none.
    void SetListener(SecondAdsListener* listener) { listener_ = listener; }

    virtual void Configure(const QString& /*key*/, bool /*logging*/) {}
    virtual void Prepare(AdKind /*kind*/, const QString& /*placementId*/) {}
    virtual bool IsLoaded(const QString& /*placementId*/) const { return false; }
    virtual void Show(AdKind /*kind*/, const QString& /*placementId*/) {}
    virtual void LoadNative(const QString& /*zone*/, const NativeLoaded&, const AdFailure&) {}
    virtual void RecordNativeClick(const QString& /*zone*/) {}

protected:
    SecondAdsListener* Listener() const { return listener_; }

private:
    SecondAdsListener* listener_ = nullptr;
};

} // namespace Platform
