#pragma once

#include "core/ports/purchases.h"

namespace Game::Payment {

/// One amount on a shop tile.
struct ShopCurrency {
    QString Name;
    qint64 Value = 0;

    bool operator==(const ShopCurrency&) const = default;
};

/// The built-in product table: the only source of bundles, and of names and prices while there is no catalogue.
namespace GameProducts {

inline constexpr int SpinnerSKU = 13;
inline constexpr int PiggyBankSKU = 25;
inline constexpr int FirstOfferSKU = 26;
inline constexpr int LastOfferSKU = 36;

/// Toman; 0 for an unknown product.
qint64 Price(int id);
QString GetName(int id);
/// Nothing for a piggy bank or an offer that is not there. Any other unknown id has the bundle of product 1.
std::optional<MyGame::Purchases> MainCurrency(int id);
/// Coins, letter, erase, blast, word and rings.
std::vector<ShopCurrency> Currency(int id);

/// 1 for a text that is no SKU.
int Product(QString sku);
QString Product(int id);

} // namespace GameProducts
} // namespace Game::Payment
