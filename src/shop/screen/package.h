#pragma once

#include "core/hub/game_types.h"
#include "core/ports/purchases.h"
#include "platform/scene/scene_component.h"

/// One tile of the coin shop.
class Package : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoinShopPackage)

    PUBLISHED(int, Id, productId)
    PUBLISHED(QString, Title, title)
    /// What is to be paid.
    PUBLISHED(QString, PriceText, price)
    /// The price before a discount, and that discount; both empty without one.
    PUBLISHED(QString, OldPrice, oldPrice)
    PUBLISHED(QString, Discount, discount)
    /// The badge's text; empty for no badge.
    PUBLISHED(QString, OfferPackText, offerPackText)
    PUBLISHED(int, Coins, coins)
    /// Letter, erase, blast, word and rings.
    PUBLISHED(QVariantList, Items, items, 0, 0, 0, 0, 0)

public:
    /// A `newNumber` above 0 is a discounted price.
    void SetPrice(qint64 number, qint64 newNumber, int discount);
    void SetOffer(qint64 number);
    void SetCurrency(const Game::MyGame::Purchases& bundle);
    void SetHint(CurrencyType type, int number);

    Q_INVOKABLE void Call() const;
    /// Has the store's owned purchases confirmed, or says why there are none.
    static Task<> PaysRestory();
};
