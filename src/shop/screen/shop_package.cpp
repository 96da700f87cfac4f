/*
 * Fills a shop tile from a product, as a plain package or as a timed offer, both through Setup.
 * For an offer the tile also keeps a pointer, from which OnFrame refreshes the countdown and the
 * visibility; without one OnFrame does nothing.
 */
#include "shop/screen/shop_package.h"

#include "core/utility/text_tools.h"
#include "shop/catalogue/game_products.h"
#include "shop/offers/game_offer.h"
#include "shop/payment/payments_manager.h"

namespace Game::Payment::Shop {

void ShopPackage::SetupPackage(const ProductDetail& product)
{
    const QString gift = PaymentsManager::IsPremium() ? product.Name + '\n' + PackageGift()
                                                      : PackageGift() + '\n' + PackageExtraContent();
    // Without a gift the whole text is empty, even if there is extra content.
    Setup(product, PackageBestValue(), PackageGift().isEmpty() ? QString() : gift);
}

void ShopPackage::SetupOffer(const ProductDetail& product, const GameOffer* offer)
{
    const bool isLimited = offer->Pack.Settings.MultipleUse > 0;
    // Kept by pointer and read again in OnFrame, so the offer must outlive its use by this tile.
    offer_ = offer;
    SetOfferIcon(offer->Icon());
    SetIsOfferMode(true);
    Setup(product, offer->DiscountTitle(), isLimited ? product.Name + '\n' + PackageGift() : product.Name);
    setVisible(true);
}

void ShopPackage::OnFrame()
{
    if (!offer_)
        return;
    SetTime(offer_->FinishCountdown().Text());
    setVisible(offer_->IsOnSale());
}

void ShopPackage::Call() const
{
    PaymentsManager::Core->Call(Id());
}

void ShopPackage::Setup(const ProductDetail& product, const QString& bestValue, const QString& gift)
{
    setObjectName("SHOP_" + product.ProductName);
    SetId(product.Id);
    SetTitle(product.Name);
    SetPrice(IsPriceSupport() ? Utility::FormatNumberWithCommas(product.Price) : QString::number(product.Price));
    SetBestValue(bestValue);
    SetGiftValue(gift);

    QVariantList items;
    // Items follows the catalogue's order with the coins left out: Coins 500, then 3 and 2, gives
    // Coins "500" and Items 3, 2.
    for (const ShopCurrency& currency : GameProducts::Currency(product.Id)) {
        if (currency.Name == "Coins")
            SetCoins(QString::number(currency.Value));
        else
            items << currency.Value;
    }
    SetItems(items);
}

} // namespace Game::Payment::Shop
