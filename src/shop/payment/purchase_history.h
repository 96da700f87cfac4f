#pragma once

#include "platform/data/json.h"

namespace Game::Payment {

/// What the player has bought so far. Prices are in toman.
struct VerifyProducts {
    std::optional<QString> LastProduct{};
    qint64 Number = 0;
    qint64 LastPrice = 0;
    qint64 Price = 0;
    Json Payments = Json::object(); ///< Totals by currency.

    JSON_RECORD(VerifyProducts, LastProduct, Number, LastPrice, Price, Payments)
};

namespace PurchaseHistory {

// As of the last read or write.
bool IsPremium();
qint64 TotalPayments();

/// Nothing unless the text is a history as the game writes it, its counts and prices from 0, its totals an object.
std::optional<VerifyProducts> Parse(const QString& text);
/// Adds the history's own form to its key's rule.
void Guard();
/// Nothing when the stored record is damaged.
std::optional<VerifyProducts> GetLastVerifyProducts();
/// Adds one purchase: its `LastProduct`, `Price` and `Payments`. A damaged record is left as it is, and an empty
/// one is returned.
VerifyProducts AddVerifyProducts(const VerifyProducts& purchase);

/// Adds `value` to a total that is a whole number, and replaces any other.
void SetCurrency(Json& totals, const std::string& key, const Json& value);

} // namespace PurchaseHistory
} // namespace Game::Payment
