/*
 * Plays the store's part in a purchase: it lists goods from the shipped catalogue and keeps what
 * the player owns in a JSON file in the data folder. Sell appends to that file and Consume removes
 * from it, each by reading the whole list and writing it back. A purchase counts only once the
 * write has succeeded. The installed switch lives in memory and is not consulted by the other
 * functions here.
 */
#include "platform/desktop/simulated_store.h"

#include "platform/data/files.h"
#include "platform/data/json.h"
#include "platform/data/own_files.h"
#include "platform/device/device.h"
#include "platform/runtime.h"

#include <QLocale>
#include <QUuid>

namespace Platform {

// Has to stand in the namespace of PurchaseState, where the JSON library looks for it. A text that
// matches no pair is read as the first one, Purchased.
NLOHMANN_JSON_SERIALIZE_ENUM(PurchaseState, {{PurchaseState::Purchased, "Purchased"},
                                             {PurchaseState::Canceled, "Canceled"},
                                             {PurchaseState::Refunded, "Refunded"}})

} // namespace Platform

namespace Platform::Desktop::SimulatedStore {
namespace {

struct Listing {
    QString ProductId;
    qint64 Price = 0;
    QString Title;
    QString Description;
    QString Type;

    JSON_RECORD(Listing, ProductId, Price, Title, Description, Type)
};

// Adds nothing but the JSON form to StorePurchase, so converting back to the base loses no
// purchase data.
struct OwnedPurchase : StorePurchase {
    JSON_RECORD(OwnedPurchase, ProductId, OrderId, Token, Payload, Type, Time, State, PackageName)
};

bool isInstalled = true;

// A file that cannot be read or parsed gives an empty list and no error, so callers cannot tell it
// from an empty account or catalogue.
template <typename Record>
std::vector<Record> ReadList(const QString& file)
{
    // Thousands of purchases, more than any player makes: a larger file is damaged, and holds none.
    constexpr qint64 MostBytes = 8 << 20;
    const QString text = QString::fromUtf8(ReadFile(file, MostBytes).value_or(QByteArray()));
    return FromJson<std::vector<Record>>(text).value_or(std::vector<Record>());
}

QString AccountFile()
{
    return Device().DataFolder + '/' + OwnFiles::SimulatedStore;
}

// Writes the complete list in place of the old one; `why` is optional and is handed on to the file
// writer.
bool Save(const std::vector<OwnedPurchase>& owned, Refusal* why = nullptr)
{
    return ReplaceFile(AccountFile(), ToJson(owned).toUtf8(), why);
}

/// Not from the game's seeded source: two runs with one seed must never share a token.
QString UniqueText()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

bool IsInstalled()
{
    return isInstalled;
}

void SetInstalled(bool installed)
{
    isInstalled = installed;
}

// The result follows the catalogue's order, not that of `skus`, and ids that the catalogue lacks
// are left out silently. The catalogue is read anew at each call.
std::vector<StoreSku> Details(const QStringList& skus)
{
    const QString catalogue = Runtime::ContentFolder() + "/server/static/server/velmorinta/sku/skuInfo.json";
    std::vector<StoreSku> details;
    for (const Listing& listing : ReadList<Listing>(catalogue)) {
        if (!skus.contains(listing.ProductId))
            continue;
        // The price becomes display text here: 25000 is written in Persian digits with grouping,
        // followed by the currency's name.
        details.push_back({.ProductId = listing.ProductId,
                           .Title = listing.Title,
                           .Price = QLocale(QLocale::Persian).toString(listing.Price) + " تومان",
                           .Type = listing.Type,
                           .Description = listing.Description});
    }
    return details;
}

std::vector<StorePurchase> Owned()
{
    const auto owned = ReadList<OwnedPurchase>(AccountFile());
    return {owned.begin(), owned.end()};
}

// The sku is not checked against the catalogue or against earlier purchases: selling one twice
// adds two entries, each with its own order id and token.
std::optional<StorePurchase> Sell(const QString& sku, const QString& payload, Refusal* why)
{
    const StorePurchase purchase{.ProductId = sku,
                                 .OrderId = UniqueText(),
                                 .Token = UniqueText(),
                                 .Payload = payload,
                                 .Type = "inapp",
                                 .Time = DeviceClock::Now().toMSecsSinceEpoch(),
                                 .PackageName = Device().PackageId};
    auto owned = ReadList<OwnedPurchase>(AccountFile());
    owned.push_back({purchase});
    // The purchase is given out only after it is on disk, so the game never holds a token that
    // Consume could not find for want of a write.
    return Save(owned, why) ? std::optional(purchase) : std::nullopt;
}

std::optional<StorePurchase> Consume(const QString& sku, const QString& token)
{
    auto owned = ReadList<OwnedPurchase>(AccountFile());
    // The token identifies the purchase, and the sku must agree with it; a right token with
    // another sku consumes nothing.
    const auto found = std::ranges::find(owned, token, &StorePurchase::Token);
    if (found == owned.end() || found->ProductId != sku)
        return std::nullopt;
    // Moved out first, because erasing destroys the entry and invalidates the iterator.
    OwnedPurchase purchase = std::move(*found);
    owned.erase(found);
    return Save(owned) ? std::optional<StorePurchase>(purchase) : std::nullopt;
}

} // namespace Platform::Desktop::SimulatedStore
