#pragma once

#include "core/hub/market_type.h"
#include "platform/data/json.h"
#include "platform/time/task.h"
#include "shop/market/purchases_status.h"

/// The only code that asks anything of the billing service. The answers come through `PaymentIABEventListener`.
namespace Game::Market::GameMarket {

/// The setting "Billing".
struct Asset {
    QString MyketPublicKey; ///< The store key, whichever the store.
    QString SkuName;        ///< The SKU prefix.
    QString PayLoad;
    bool LogDebug = false;

    JSON_RECORD(Asset, MyketPublicKey, SkuName, PayLoad, LogDebug)
};

inline PurchasesStatus PurchasesSucceeded = PurchasesStatus::NONE;
/// Hears of a purchase that failed.
inline std::function<void(PurchasesStatus)> PurchaseStatusCallback;
/// Called once a restore query has been started.
inline std::function<void()> ConsumProductsCallback;

Asset Data();

/// Connects to the store and imports its prices into the catalogue.
Task<> Init();
void OnClose();

void Call(const QString& sku, const QString& payload);
/// Consumes a purchase.
void Confirm(const QString& sku, const QString& token);
/// Asks for the owned purchases, each of which is then handed on like a new one.
void ConsumeProducts();
/// `ConsumeProducts`, and what came of it.
Task<PurchasesStatus> Restore();

void OpenMarket();

// The billing log, which is kept only with `LogDebug`.
void OnPrint(const QString& line);
void PRINT_CLEAR();
QString GET_PRINTS();

} // namespace Game::Market::GameMarket
