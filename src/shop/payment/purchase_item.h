#pragma once

#include "platform/data/json.h"

namespace Game::Payment {

/// One purchase, from the store or from a gift code.
struct PurchaseItem {
    QString ProductId{}; ///< The SKU.
    QString Payload{};
    QString Token{};
    QString OrderId{};
    qint64 PurchaseTime = 0;
    QString PurchaseState{}; ///< Only "Purchased" is granted.
    QString Type{};
    QString PackageName{};

    JSON_RECORD(PurchaseItem, ProductId, Payload, Token, OrderId, PurchaseTime, PurchaseState, Type, PackageName)
};

} // namespace Game::Payment
