/*
 * Keeps the running record of what the player has paid, as JSON under one key, with a copy in
 * memory. A read checks the text and refreshes the copy; adding a purchase reads the record again,
 * folds the sale in and writes it back. The premium and count queries answer from the copy alone,
 * so GetLastVerifyProducts has to run before they mean anything.
 */
#include "shop/payment/purchase_history.h"

#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"
#include "core/utility/saturating.h"
#include "platform/device/log.h"

namespace Game::Payment::PurchaseHistory {
namespace {

constexpr auto Key = "VerifyProducts";
constexpr qint64 PremiumAbove = 9000;

VerifyProducts lastSeen;

std::optional<qint64> WholeNumberOf(const Json& value)
{
    bool isNumber = false;
    const qint64 number = value.is_primitive() ? value.get<QString>().toLongLong(&isNumber) : 0;
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

bool IsPremium()
{
    // Price is the sum over all purchases and must exceed the bound: two of 4500 make 9000, which
    // is not enough.
    return lastSeen.Price > PremiumAbove;
}

qint64 TotalPayments()
{
    return lastSeen.Number;
}

std::optional<VerifyProducts> Parse(const QString& text)
{
    auto record = FromJsonAsWritten<VerifyProducts>(text);
    const bool isSound = record && record->Payments.is_object() && record->Number >= 0 && record->LastPrice >= 0 &&
                         record->Price >= 0;
    return isSound ? record : std::nullopt;
}

void Guard()
{
    Store::GameProfile::GuardRecord(Key, &Parse);
}

std::optional<VerifyProducts> GetLastVerifyProducts()
{
    // An empty text is what the key reads as where it has no row: no purchase yet.
    const QString text = Store::GameStore::ReadValue(Key);
    auto record = text.isEmpty() ? std::optional(VerifyProducts()) : Parse(text);
    // A damaged record leaves the copy alone, so a player seen as premium earlier in the run stays
    // so.
    if (record)
        lastSeen = *record;
    else
        Platform::Log::Error("The purchase history cannot be read");
    return record;
}

VerifyProducts AddVerifyProducts(const VerifyProducts& purchase)
{
    const std::optional<VerifyProducts> before = GetLastVerifyProducts();
    if (!before)
        return {};

    // With 2 purchases worth 5000 before, one of 3000 gives Number 3, LastPrice 3000 and Price
    // 8000.
    VerifyProducts after{.LastProduct = purchase.LastProduct,
                         .Number = Utility::SaturatingAdd(before->Number, qint64{1}),
                         .LastPrice = purchase.Price,
                         .Price = Utility::SaturatingAdd(before->Price, purchase.Price),
                         .Payments = purchase.Payments};
    // The old totals are added onto those of this purchase, so a currency it does not mention is
    // carried over.
    for (const auto& [currency, total] : before->Payments.items())
        SetCurrency(after.Payments, currency, total);
    Store::GameStore::WriteValue(Key, ToJson(after));
    lastSeen = after;
    return after;
}

void SetCurrency(Json& totals, const std::string& key, const Json& value)
{
    // A key not there yet is created as null, which is no whole number, so it takes the value as
    // it is. Where 1000 is present, 500 makes 1500, and a value that is no whole number adds 0.
    Json& total = totals[key];
    if (const std::optional<qint64> present = WholeNumberOf(total))
        total = Utility::SaturatingAdd(*present, WholeNumberOf(value).value_or(0));
    else
        total = value;
}

} // namespace Game::Payment::PurchaseHistory
