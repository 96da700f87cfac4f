#pragma once

#include "platform/services/ad_networks.h"
#include "platform/time/task.h"

#include <set>

namespace Platform::Desktop {

enum class AdSupply {
    Plenty,
    NoFill,      ///< Every request fails.
    FailingShow, ///< Ads arrive, but cannot be shown.
    Silent,      ///< No request is answered.
};

/// How both simulated networks behave.
inline AdSupply SimulatedAdSupply = AdSupply::Plenty;

/// A video is a sheet with "watch" and "skip", and an interstitial one with "close".
class DesktopMediationAds final : public QObject, public MediationAdsPort {
public:
    void Request(AdKind kind, const QString& zone, const AdReady& ready, const AdFailure& failed) override;
    void ShowRewarded(const QString& adId, const RewardedEvents& events) override;
    void ShowInterstitial(const QString& adId, const std::function<void()>& closed,
                          const AdFailure& failed) override;
    void ShowNative(const QString& adId, const NativeView& view, const NativeEvents& events) override;

private:
    Task<> Answer(QString zone, AdReady ready, AdFailure failed);
    Task<> PlayVideo(RewardedEvents events);
    Task<> PlayInterstitial(std::function<void()> closed, AdFailure failed);
    Task<> FillNative(QString adId, NativeView view, NativeEvents events);

    int served_ = 0;
};

/// Shows the same sheets as the mediation network.
class DesktopSecondAds final : public QObject, public SecondAdsPort {
public:
    void Configure(const QString& key, bool logging) override;
    void Prepare(AdKind kind, const QString& placementId) override;
    bool IsLoaded(const QString& placementId) const override { return loaded_.contains(placementId); }
    void Show(AdKind kind, const QString& placementId) override;
    void LoadNative(const QString& zone, const NativeLoaded& loaded, const AdFailure& failed) override;
    void RecordNativeClick(const QString& zone) override;

private:
    Task<> Load(AdKind kind, QString placementId);
    Task<> Play(AdKind kind, QString placementId);
    Task<> AnswerNative(NativeLoaded loaded, AdFailure failed);

    std::set<QString> loaded_;
};

} // namespace Platform::Desktop
