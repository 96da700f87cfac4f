/*
 * Remembers granted purchases as one comma-separated list of token digests, which Contains and Add
 * read anew from the store at each call.
 */
#include "shop/payment/granted_purchases.h"

#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Game::Payment::GrantedPurchases {
namespace {

constexpr auto Key = "GrantedPurchases";
constexpr int DigestBytes = 12;

/// The list travels with the cloud save, and tokens must not.
QString DigestOf(const QString& token)
{
    // Cut to 12 bytes, which gives 24 lowercase hex digits. Another length would no longer match
    // the digests already saved.
    const QByteArray digest = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(DigestBytes).toHex());
}

QStringList Digests()
{
    return Store::GameStore::ReadValue(Key).split(',', Qt::SkipEmptyParts);
}

} // namespace

void Guard()
{
    Store::GameProfile::Guard(Key, [](const Platform::Prefs::Value& value) {
        // An empty list passes. The pattern alone would also accept a comma at the end, so that is
        // ruled out separately below.
        static const QRegularExpression List(QString(R"(^([0-9a-f]{%1}(,|$))*$)").arg(DigestBytes * 2));
        const auto* text = std::get_if<QString>(&value);
        return text && List.match(*text).hasMatch() && !text->endsWith(',');
    });
}

bool Contains(const QString& token)
{
    return Digests().contains(DigestOf(token));
}

void Add(const QString& token)
{
    Store::GameStore::WriteValue(Key, (Digests() << DigestOf(token)).join(','));
}

} // namespace Game::Payment::GrantedPurchases
