#pragma once

#include "platform/scene/scene_component.h"
#include "shop/offers/offer_products.h"

#include <QQmlComponent>

namespace Game::Payment {

class GameOffer;

/// Turns the offers that ship with the game, and those of the server, into panels, shortcuts and popups.
class GameOfferManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQmlComponent, MainOffer, mainOffer)

public:
    static inline Slot<GameOfferManager> Core;

    int UnlockOfferLevel() const { return online_.Data.UnlockOfferLevel; }
    /// Every panel made so far. None is ever removed.
    const std::vector<GameOffer*>& Offers() const { return offers_; }

    /// With `onlyLoad`, builds the panels of the offers that may run; otherwise shows those that this level allows.
    Task<> OpenAllOffers(int level, bool onlyLoad);
    void OpenFastAllOffers(bool onlyLoad) { OpenAllOffers(99, onlyLoad); }

    static void Call(const GameOffer& offer);
    /// The definition that sells this product, from the offline set first; null when there is none.
    static const OfferPack* GetPack(int productId);
    static bool ProductExist(int productId);
    /// Counts a purchase whose goods have been granted.
    static void PaymentConfirm(int productId);

private:
    struct OfferSet {
        bool IsOffline = false;
        GameOfferData Data{};
        bool IsAvailable = false; ///< Its definitions are here. They do not move afterwards.
        bool IsInit = false;      ///< It has had a pass in this run.
        bool IsSetup = false;     ///< Its panels were built in this scene.
        bool IsReady = false;     ///< It was shown in this scene, so a panel built later shows at once.
    };

    void OnCreated() override;
    void OnSceneLoaded();
    void UpdateManager(bool updated) const;

    Task<> Init(int level, bool onlyLoad);
    Task<> LoadPass(OfferSet* set, int level);
    Task<> ShowPass(OfferSet* set, int level);
    Task<> SetupServer();
    GameOffer* Attach(const OfferPack& pack, int id);
    /// Gives the offer its shortcut, and pops it up when its turn has come.
    Task<> FixedOffer(GameOffer* offer);

    OfferSet offline_{.IsOffline = true};
    OfferSet online_;
    std::vector<GameOffer*> offers_;
    /// A pass over both sets is under way.
    bool isInit_ = false;
};

} // namespace Game::Payment
