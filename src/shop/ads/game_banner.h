#pragma once

#include "platform/scene/scene_component.h"
#include "shop/ads/server_banner.h"

namespace Game::Ads {

/// Advertises another of our games, at every few starts of its scene.
class GameBanner : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// How long a new player is spared.
    PUBLISHED(int, SecondsToActive, secondsToActive, 3600)
    REFERENCE(QQuickItem, Panel, panel)

    // Each is empty or false until its turn to appear.
    PUBLISHED(QString, Banner, banner)
    PUBLISHED(QString, ButtonText, buttonText)
    PUBLISHED(bool, CanClose, canClose)

public:
    static inline Slot<GameBanner> Core;
    /// An offer's panel or an enlarged native ad is open.
    static inline bool IsPauseAds = false;

    /// Follows the banner's link.
    Q_INVOKABLE void Open() const;
    Q_INVOKABLE Task<> Close();

private:
    void OnCreated() override { Core = this; }
    void OnStart() override { Init(); }

    Task<> Init();
    bool GetActive() const;
    Task<> Reveal(Sprite picture, QString buttonText);

    QString url_;
};

} // namespace Game::Ads
