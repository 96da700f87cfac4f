#pragma once

#include "core/ports/product_detail.h"
#include "platform/scene/scene_component.h"

namespace Game::Payment::Shop {

class ShopPackage;

/// The shop screen of a scene: it fills the tiles, and supplies the purchase pipeline with its product list.
class GameShopManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Shop, shop)
    /// The items that hold the package tiles and the offer tiles.
    REFERENCE(QQuickItem, PackageRoot, packageRoot)
    REFERENCE(QQuickItem, OfferRoot, offerRoot)
    PUBLISHED(int, CoinsNumber, coinsNumber)

public:
    static inline Slot<GameShopManager> Instance;

    /// Gives the coin balance.
    std::function<int()> CoinsCallback;
    /// Called each time that the shop has appeared.
    std::function<void()> DisplayCallback;

    static void SendEvents(const QString& name);

    bool IsOpen() const { return Shop()->isVisible(); }
    /// Nothing for a product that is not on sale.
    static std::optional<ProductDetail> GetProduct(int productId);

    Task<> ShopOnen();
    Q_INVOKABLE void ShopClose() const;
    Q_INVOKABLE static void PaysRestory();

signals:
    void opening();

private:
    void OnCreated() override;
    void OnStart() override;

    void CompletedPayment(const ProductDetail& product) const;
    void FillPackages() const;
    void FillOffers() const;
    void SetLimit(const QString& sku) const;
    static bool IsLimit(const ShopPackage& tile);
};

} // namespace Game::Payment::Shop
