#pragma once

#include "core/ports/product_detail.h"
#include "platform/scene/scene_component.h"

namespace Game::Payment {
class GameOffer;
}

namespace Game::Payment::Shop {

/// One tile of the shop.
class ShopPackage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    // Set by the view.
    /// The product that a package tile is for.
    PUBLISHED(int, ProcuctIdDefault, procuctIdDefault)
    PUBLISHED(QString, PackageGift, packageGift)
    /// The gift text's second line.
    PUBLISHED(QString, PackageExtraContent, packageExtraContent)
    PUBLISHED(QString, PackageBestValue, packageBestValue)
    /// It can be bought only once.
    PUBLISHED(bool, LimitSupport, limitSupport)
    /// The price has its digits grouped.
    PUBLISHED(bool, IsPriceSupport, isPriceSupport, true)

    // What it shows.
    PUBLISHED(int, Id, productId)
    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, Price, price)
    PUBLISHED(QString, Coins, coins)
    /// Letter, erase, blast, word and rings.
    PUBLISHED(QVariantList, Items, items)
    PUBLISHED(QString, BestValue, bestValue)
    PUBLISHED(QString, GiftValue, giftValue)
    PUBLISHED(QString, OfferIcon, offerIcon)
    PUBLISHED(bool, IsOfferMode, isOfferMode)
    /// What is left of an offer's time.
    PUBLISHED(QString, Time, time)

public:
    void SetupPackage(const ProductDetail& product);
    /// Shows the tile for as long as the offer is on sale.
    void SetupOffer(const ProductDetail& product, const GameOffer* offer);

    /// Buys the product shown.
    Q_INVOKABLE void Call() const;

private:
    void Setup(const ProductDetail& product, const QString& bestValue, const QString& gift);
    void OnFrame() override;

    const GameOffer* offer_ = nullptr;
};

} // namespace Game::Payment::Shop
