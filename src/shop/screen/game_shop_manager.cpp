/*
 * Fills a scene's shop screen from the catalogue and supplies PaymentsManager with the products on
 * sale. ShopOnen refreshes both groups of tiles on each call, then shows the panel unless it is
 * already open. A completed payment returns through a signal; for a one-time package it leaves a
 * flag in the store, and the next FillPackages reads that flag to hide the tile.
 */
#include "shop/screen/game_shop_manager.h"

#include "core/events/game_events.h"
#include "core/store/store_gateway.h"
#include "platform/device/log.h"
#include "shop/catalogue/product_lookup.h"
#include "shop/market/game_market.h"
#include "shop/offers/game_offer.h"
#include "shop/offers/game_offer_manager.h"
#include "shop/payment/payments_manager.h"
#include "shop/screen/shop_package.h"
#include "shop/screen/shop_restore.h"
#include "ui/curtain/game_loading.h"
#include "ui/dialog/game_message.h"

using namespace Platform;

namespace Game::Payment::Shop {
namespace {

QString SkuPrefix()
{
    return Market::GameMarket::Data().SkuName;
}

// SetLimit compares this text with the paid product's name, and the limit flag is keyed by it, so
// a change of its form would orphan flags already saved.
QString SkuOf(const ShopPackage& tile)
{
    return SkuPrefix() + QString::number(tile.ProcuctIdDefault());
}

QString LimitKey(const QString& sku)
{
    return "LimitPackage_" + sku;
}

/// The highest product id: that of the catalogue's last SKU.
int MaxSku()
{
    // With a prefix of "p", a last SKU of "p27" gives 27. An empty or non-numeric remainder
    // converts to 0, and the default count is used instead.
    const int last = SKULoader::LastSKU().ProductId.remove(SkuPrefix()).toInt();
    return last > 0 ? last : SKULoader::DefaultSkuCount;
}

} // namespace

void GameShopManager::SendEvents(const QString& name)
{
    Events::GameEvents::SendEvents("Shoping", name);
}

std::optional<ProductDetail> GameShopManager::GetProduct(int productId)
{
    return productId <= MaxSku() ? ProductLookup::OnSale(SkuPrefix(), productId) : std::nullopt;
}

void GameShopManager::OnCreated()
{
    Instance = this;
}

void GameShopManager::OnStart()
{
    // PaymentsManager::Core has to be set by now. Both signals are connected before SetupProcuct,
    // so that nothing it emits is missed.
    PaymentsManager* payments = PaymentsManager::Core.Get();
    connect(payments, &PaymentsManager::PriceCallback, this,
            [payments] { payments->DeliverProducts(ProductLookup::AllOnSale(SkuPrefix(), MaxSku())); });
    connect(payments, &PaymentsManager::CompletedPayment, this,
            [this](const PurchaseItem&, const ProductDetail& product) { CompletedPayment(product); });
    payments->SetupProcuct();
}

Task<> GameShopManager::ShopOnen()
{
    Log::Info("<color=yellow>Open NEW Shop</color>");
    auto curtain = GameLoading::Raise();
    SendEvents("StartOpen");
    emit opening();
    SetCoinsNumber(CoinsCallback ? CoinsCallback() : 0);
    FillPackages();
    FillOffers();
    SendEvents("FullOpen");
    // A shop that is already open has just had its tiles and balance refreshed; the panel and
    // DisplayCallback are left alone.
    if (IsOpen())
        co_return;

    UI::GameMessage::OpenPanel(Shop());
    Log::Info("<color=yellow>Open NEW Shop Callback</color>");
    co_await Delay(200ms);
    curtain.Release();
    if (DisplayCallback)
        DisplayCallback();
}

void GameShopManager::ShopClose() const
{
    if (IsOpen())
        UI::GameMessage::ClosePanel(Shop());
}

void GameShopManager::PaysRestory()
{
    ShopRestore::PaysRestory();
}

void GameShopManager::FillPackages() const
{
    for (ShopPackage* tile : PackageRoot()->findChildren<ShopPackage*>()) {
        const std::optional<ProductDetail> product = GetProduct(tile->ProcuctIdDefault());
        if (product)
            tile->SetupPackage(*product);
        else
            Log::Info(QString("Product ID: %1 is null").arg(tile->ProcuctIdDefault()));
        // A one-time package that was bought is still filled in, but stays hidden.
        tile->setVisible(product && !IsLimit(*tile));
    }
}

void GameShopManager::FillOffers() const
{
    OfferRoot()->setVisible(false);
    const QList<ShopPackage*> tiles = OfferRoot()->findChildren<ShopPackage*>();
    // Tiles are hidden first, since fewer offers than last time would otherwise leave old ones on
    // show.
    for (ShopPackage* tile : tiles)
        tile->setVisible(false);
    if (!GameOfferManager::Core)
        return;

    auto tile = tiles.begin();
    for (GameOffer* offer : GameOfferManager::Core->Offers()) {
        const std::optional<ProductDetail> product = GetProduct(offer->Pack.ProductId);
        // A skipped offer uses up no tile. With two tiles and three offers of which the second is
        // not on sale, the first and third are shown. Once the tiles run out, further offers are
        // dropped.
        if (tile == tiles.end() || !product || !offer->IsOnSale())
            continue;
        (*tile++)->SetupOffer(*product, offer);
        OfferRoot()->setVisible(true);
    }
}

void GameShopManager::CompletedPayment(const ProductDetail& product) const
{
    SendEvents("CompletedPayment");
    SendEvents("CompletedPayment_" + product.ProductName);
    Log::Info("CompletedPayment = Limit = " + product.ProductName);
    SetLimit(product.ProductName);
}

void GameShopManager::SetLimit(const QString& sku) const
{
    // The flag is written only if a tile in this shop sells the product as a one-time package;
    // other purchases leave no trace here.
    const auto isOneTime = [&sku](const ShopPackage* tile) { return tile->LimitSupport() && SkuOf(*tile) == sku; };
    if (std::ranges::any_of(PackageRoot()->findChildren<ShopPackage*>(), isOneTime))
        Store::GameStore::WriteValue(LimitKey(sku), 1);
}

bool GameShopManager::IsLimit(const ShopPackage& tile)
{
    return tile.LimitSupport() && Store::GameStore::ReadValue(LimitKey(SkuOf(tile)), 0) != 0;
}

} // namespace Game::Payment::Shop
