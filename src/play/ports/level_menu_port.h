#pragma once

#include <QString>

/// The menu's panels that also open over a level.
class LevelMenuPort {
public:
    virtual ~LevelMenuPort() = default;

    /// A level has opened: the settings panel shows its restart row if a restart is left.
    virtual void OfferRestart() {}
    /// Opens the share panel for this level, with the default logo and the text that asks for help.
    virtual void AskFriends(const QString& /*title*/, const QString& /*button*/) {}
    /// A hint costs more than the player has.
    virtual void OpenShop() {}
    /// The player is leaving the level: counts towards the next interstitial, or with `noCounting` asks for one.
    virtual void ShowAds(bool /*noCounting*/) {}
};
