#pragma once

#include "platform/scene/scene_component.h"
#include "shop/screen/free_coins_offer.h"
#include "ui/currency/coin_pack.h"

/// The coin shop: a short list of packages, shown when the balance does not cover a price.
class GameShopX : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// The panel, which holds the tiles.
    REFERENCE(QQuickItem, Shop, shop)
    REFERENCE(CoinPack, Coins, coins)
    /// How long the discount lasts; empty without one. It does not tick.
    PUBLISHED(QString, OfferText, offerText)

public:
    static inline Slot<GameShopX> Core;
    /// It has been opened in this run.
    static inline bool IsOpen = false;

    /// The remote discount of a product, in percent.
    static int GetDiscount(int id);
    static qint64 GetOffer(int /*id*/) { return 0; }

    Q_INVOKABLE void Open();
    /// Shows the panel at once.
    void NoCoinsOpen();
    Q_INVOKABLE void Close() const;
    /// What follows the player's closing of the panel: a sound, and perhaps the offer of free coins.
    Q_INVOKABLE void ShopClose();
    Q_INVOKABLE static void Call(int productId);
    Q_INVOKABLE static void PaysRestory();
    /// Raises the busy curtain for a moment.
    static Task<> Recovery();

signals:
    /// 0 is the list's end and 1 its top; the opening scroll overshoots the top before it ends.
    void scrolled(double position);
    void scrollEnded();

private:
    void OnCreated() override;
    void OnStart() override;

    Task<> Setup();
    void Startup();
    void FillPackages() const;
    Task<> Discount();
    Task<> Scroll();

    Game::Payment::Shop::FreeCoinsOffer freeCoins_;
};
