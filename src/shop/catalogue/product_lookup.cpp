/*
 * Describes products from the downloaded catalogue, or from the built-in table while there is no
 * catalogue. `OnSale` makes that choice, and `AllOnSale` and `Paid` build on it.
 */
#include "shop/catalogue/product_lookup.h"

#include "shop/catalogue/game_products.h"
#include "shop/catalogue/sku_loader.h"

namespace Game::Payment::ProductLookup {
namespace {

std::optional<ProductDetail> Priced(const QString& name, const QString& sku, int id, qint64 price)
{
    // The table gives price 0 for an unknown id, so this check also drops products that do not
    // exist.
    if (price <= 0)
        return std::nullopt;
    return ProductDetail{.Name = name, .Description = {}, .ProductName = sku, .Id = id, .Price = price};
}

std::optional<ProductDetail> FromTable(const QString& prefix, int id)
{
    return Priced(GameProducts::GetName(id), prefix + QString::number(id), id, GameProducts::Price(id));
}

} // namespace

std::optional<ProductDetail> OnSale(const QString& prefix, int id)
{
    // The choice is for the catalogue as a whole: once it is loaded, a product that it lacks is
    // not looked up in the table.
    if (!SKULoader::IsSuccess())
        return FromTable(prefix, id);
    const auto sku = SKULoader::FindSKU(prefix + QString::number(id));
    return sku ? Priced(sku->Title, sku->ProductId, id, sku->Price) : std::nullopt;
}

std::vector<ProductDetail> AllOnSale(const QString& prefix, int lastId)
{
    std::vector<ProductDetail> products;
    for (int id = 1; id <= std::min(lastId, SKULoader::DefaultSkuCount); ++id) {
        if (std::optional<ProductDetail> product = OnSale(prefix, id))
            products.push_back(*std::move(product));
    }
    return products;
}

std::optional<ProductDetail> Paid(const QString& prefix, const QString& sku)
{
    // Text that is not a number gives 0, and the comparison below demands an exact match. With the
    // prefix "shop_", "shop_07" gives 7, which makes "shop_7", and is refused.
    const int id = sku.mid(prefix.size()).toInt();
    if (sku != prefix + QString::number(id))
        return std::nullopt;
    const std::optional<ProductDetail> onSale = OnSale(prefix, id);
    return onSale ? onSale : FromTable(prefix, id);
}

} // namespace Game::Payment::ProductLookup
