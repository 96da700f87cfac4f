#pragma once

#include "platform/scene/scene_component.h"
#include "platform/services/ad_networks.h"
#include "platform/widgets/animator.h"
#include "shop/ads/offline_games.h"

namespace Game::Ads {

/// A small ad inside a screen, which a tap enlarges. Offline it can advertise one of our other games.
class NativeBanners : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, MediationZoneID, mediationZoneID)
    PUBLISHED(QString, SecondNetworkZoneID, secondNetworkZoneID)
    /// It has no room for the landscape picture.
    PUBLISHED(bool, StandardAd, standardAd)
    /// It requests an ad when it starts, and then keeps replacing it.
    PUBLISHED(bool, RunStartup, runStartup)
    PUBLISHED(bool, OfflineSupport, offlineSupport)
    REFERENCE(QQuickItem, Root, small)
    REFERENCE(QQuickItem, BigBanner, bigBanner)
    /// "OpenFrame" and "CloseFrame".
    REFERENCE(Animator, BanerAnim, banerAnim)

    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, Description, description)
    PUBLISHED(QString, CallToActionText, callToActionText)
    PUBLISHED(QString, Icon, icon)
    PUBLISHED(QString, LandscapeBanner, landscapeBanner)

public:
    /// An enlarged view is open.
    static inline bool IsOpen = false;

    void OnActive();
    void OnDeactive();

    /// A tap on the small ad.
    Q_INVOKABLE void Call();
    Q_INVOKABLE void Close();
    /// A tap on the call to action.
    Q_INVOKABLE void Click();

private:
    static constexpr int Retries = 3;

    void OnCreated() override;
    void OnStart() override { Start(); }

    Task<> Start();
    Task<> Request();
    Task<> RequestMediation();
    void RequestSecondNetwork();
    Task<> RequestTry();
    Task<> ShowOffline();
    void Fill(const Platform::NativeAdContent& ad);
    void Show();
    void Open();
    bool IsOfflineMode() const;

    bool enableAd_ = false;
    bool isReady_ = false;
    int retriesLeft_ = Retries;
    bool isTry_ = false;
    /// A slot that does not refresh has had its ad, and retries no more.
    bool isFirstShow_ = false;
    std::optional<HouseAd> gameOffline_;
    /// What the call to action does for the ad that is shown.
    std::function<void()> click_;
};

/// Sits on a panel, and has a slot request an ad or go away as the panel is shown and hidden.
class NativeRequestAd : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(Game::Ads::NativeBanners, NativeAd, nativeAd)
    PUBLISHED(bool, RequestAd, requestAd)
    PUBLISHED(bool, DisableAd, disableAd)

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::Ads
