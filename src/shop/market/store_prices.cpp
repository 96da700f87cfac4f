/*
 * Turns the store's price texts into toman amounts and builds catalogue records from them.
 * CatalogueOf looks up each wanted name and has TomanOf read its price; a name that is unknown or
 * has an unreadable price is left out, and the rest keep their order.
 */
#include "shop/market/store_prices.h"

#include "core/utility/text_tools.h"
#include "platform/device/log.h"

namespace Game::Market {

std::optional<qint64> TomanOf(const QString& priceText)
{
    QString digits = Utility::GetNumbers(Utility::ConvertPersianDigitsToEnglish(priceText));
    // One toman is ten rials, so the added zero turns 5000 toman into 50000 rials, the unit passed
    // to GetToman.
    if (priceText.contains("توم"))
        digits += '0';
    const qint64 rials = digits.toLongLong();
    if (priceText.isEmpty() || (rials > 0 && rials < 10))
        return std::nullopt;
    return Utility::GetToman(rials);
}

std::vector<Payment::SKULoader::SkuInfo> CatalogueOf(const QStringList& names,
                                                     const std::vector<Platform::StoreSku>& details)
{
    std::vector<Payment::SKULoader::SkuInfo> catalogue;
    for (const QString& name : names) {
        const auto sku = std::ranges::find(details, name, &Platform::StoreSku::ProductId);
        if (sku == details.end())
            continue;
        if (const std::optional<qint64> price = TomanOf(sku->Price))
            catalogue.push_back({name, *price, sku->Title, sku->Description, sku->Type});
        else
            Platform::Log::Error("The store's price of " + name + " cannot be read");
    }
    return catalogue;
}

} // namespace Game::Market
