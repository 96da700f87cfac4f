#include "shop/payment/granted_purchases.h"

#include "core/store/store_gateway.h"

#include <QCryptographicHash>

namespace Game::Payment::GrantedPurchases {
namespace {

constexpr auto Key = "GrantedPurchases";
constexpr int DigestBytes = 12;

/// The list travels with the cloud save, and tokens must not.
QString DigestOf(const QString& token)
{
    const QByteArray digest = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.first(DigestBytes).toHex());
}

QStringList Digests()
{
    return Store::GameStore::ReadValue(Key).split(',', Qt::SkipEmptyParts);
}

} // namespace

bool Contains(const QString& token)
{
    return Digests().contains(DigestOf(token));
}

void Add(const QString& token)
{
    Store::GameStore::WriteValue(Key, (Digests() << DigestOf(token)).join(','));
}

} // namespace Game::Payment::GrantedPurchases
