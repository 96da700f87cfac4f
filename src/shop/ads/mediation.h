#pragma once

#include "platform/services/ad_networks.h"
#include "platform/time/task.h"

/// The mediation network's callbacks as tasks. Each kind of ad keeps one zone and one ad id for the whole game.
namespace Game::Ads::Mediation {

namespace Filed {
void SendError(const QString& message);
}

class ZoneRequest {
public:
    /// Forgets the ad of the last request.
    void SetZone(const QString& zone);
    void Clear() { SetZone({}); }
    QString GetID() const { return adId_; }
    /// True when the network gave an ad.
    Task<bool> Request();

protected:
    ZoneRequest(Platform::AdKind kind, const char* name) : kind_(kind), name_(name) {}

    /// Requests an ad unless there is one.
    Task<bool> EnsureAd();

private:
    Platform::AdKind kind_;
    const char* name_;
    QString zone_;
    QString adId_;
};

class RewardedZone : public ZoneRequest {
public:
    RewardedZone() : ZoneRequest(Platform::AdKind::Rewarded, "RewardedAd") {}

    /// Having no ad to show counts as a failure.
    Task<> Show(Platform::MediationAdsPort::RewardedEvents events);
};

class InterstitialZone : public ZoneRequest {
public:
    InterstitialZone() : ZoneRequest(Platform::AdKind::Interstitial, "InterstitialAd") {}

    /// Ends when the ad has closed or failed.
    Task<> Show();
};

using NativeView = Platform::MediationAdsPort::NativeView;

class NativeZone : public ZoneRequest {
public:
    NativeZone() : ZoneRequest(Platform::AdKind::Native, "NativeAd") {}

    /// True once the ad counts as seen.
    Task<bool> Show(NativeView view);
};

inline RewardedZone VideoRewarding;
inline InterstitialZone InterstitialBanner;
inline NativeZone NativeBanner;

} // namespace Game::Ads::Mediation
