/*
 * Receives the store's events while the component is enabled and passes them to the static
 * callbacks. New purchases and those found by either query all go through PurchaseSucceededEvent,
 * where tokens_ lets each token pass once. ForgetToken, a failed consumption and the component's
 * start open the way for a token again. The callbacks, the support flag and the tokens are static,
 * so they outlive any one component.
 */
#include "shop/market/payment_iab_event_listener.h"

#include "platform/device/log.h"
#include "platform/device/port.h"

using namespace Platform;
using Game::Market::PurchasesStatus;

namespace Game::Payment {
namespace {

// An event whose callback has not been set is dropped, not kept for later.
template <typename Callback, typename... Arguments>
void Tell(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        Log::Guarded([&] { callback(arguments...); });
}

void Print(const QString& line)
{
    Tell(PaymentIABEventListener::CallbackLog, line);
}

} // namespace

QString NameOf(PurchaseState state)
{
    // The state's number is the index, so the names must keep the order of the enum: 1 gives
    // "Canceled", and a number above 2 makes at() throw.
    constexpr std::array Names{"Purchased", "Canceled", "Refunded"};
    return Names.at(static_cast<size_t>(state));
}

void PaymentIABEventListener::OnEnable()
{
    Port<BillingPort>()->SetListener(this);
}

void PaymentIABEventListener::OnStart()
{
    // The set is static and would otherwise still hold the tokens seen by an earlier component.
    tokens_.clear();
}

void PaymentIABEventListener::OnDisable()
{
    // The port was given a bare pointer to this component, so it is withdrawn here.
    Port<BillingPort>()->SetListener(nullptr);
}

void PaymentIABEventListener::OnQuit()
{
    Port<BillingPort>()->Release();
}

void PaymentIABEventListener::BillingSupportedEvent()
{
    // This flag ends the wait in GameMarket::Init, which then asks for the prices.
    IsBillingSupported = true;
    Print("billingSupportedEvent");
}

void PaymentIABEventListener::BillingNotSupportedEvent(const QString& error)
{
    // From here on GameMarket refuses purchases and consumption, and a restore ends with
    // NO_MARKET.
    IsBillingSupported = false;
    Print("billingNotSupportedEvent: " + error);
}

void PaymentIABEventListener::QueryInventorySucceededEvent(const std::vector<StorePurchase>& purchases,
                                                           const std::vector<StoreSku>& skus)
{
    Print(QString("queryInventorySucceededEvent: %1 purchases, %2 SKUs").arg(purchases.size()).arg(skus.size()));
    // The SKUs are only counted here; prices reach CallbackSkus from the SKU details query.
    HandOnOwned(purchases);
}

void PaymentIABEventListener::QueryInventoryFailedEvent(const QString& error)
{
    Tell(CallbackStatus, PurchasesStatus::NO_PAYS, false);
    Print("queryInventoryFailedEvent: " + error);
}

void PaymentIABEventListener::QuerySkuDetailsSucceededEvent(const std::vector<StoreSku>& skus)
{
    Print(QString("querySkuDetailsSucceededEvent: %1 SKUs").arg(skus.size()));
    Tell(CallbackSkus, skus);
}

void PaymentIABEventListener::QuerySkuDetailsFailedEvent(const QString& error)
{
    Tell(CallbackSkus, std::vector<StoreSku>());
    Print("querySkuDetailsFailedEvent: " + error);
}

void PaymentIABEventListener::QueryPurchasesSucceededEvent(const std::vector<StorePurchase>& purchases)
{
    Print(QString("queryPurchasesSucceededEvent: %1 purchases").arg(purchases.size()));
    HandOnOwned(purchases);
}

void PaymentIABEventListener::QueryPurchasesFailedEvent(const QString& error)
{
    Tell(CallbackStatus, PurchasesStatus::NO_PAYS, false);
    Print("queryPurchasesFailedEvent: " + error);
}

void PaymentIABEventListener::PurchaseSucceededEvent(const StorePurchase& purchase)
{
    // A restore asks for both the purchases and the inventory, so the same owned purchase can
    // arrive twice.
    if (tokens_.contains(purchase.Token))
        return;
    // Noted before the callback runs, so that a ForgetToken called from within it is not undone
    // afterwards.
    tokens_.insert(purchase.Token);
    Print(QString("purchaseSucceededEvent: %1, %2, %3")
              .arg(purchase.ProductId, NameOf(purchase.State), QString::number(purchase.Time)));
    Tell(CallbackPurchase, purchase);
}

void PaymentIABEventListener::PurchaseFailedEvent(const QString& error, PurchaseFailure failure)
{
    Print("purchaseFailedEvent: " + error);
    const bool isCancelled = failure == PurchaseFailure::Cancelled;
    // The status is set for every failure, but just one side is told: a cancelled purchase goes to
    // the status callback, any other failure to CallbackPurchaseError.
    Tell(CallbackStatus, PurchasesStatus::NO_PAYS, isCancelled);
    if (!isCancelled)
        Tell(CallbackPurchaseError, failure);
}

void PaymentIABEventListener::ConsumePurchaseSucceededEvent(const StorePurchase& /*purchase*/)
{
    Print("consumePurchaseSucceededEvent: ");
}

void PaymentIABEventListener::ConsumePurchaseFailedEvent(const QString& error)
{
    Print("consumePurchaseFailedEvent: " + error);
    // The store does not say which purchase it still owns. The next restore must reach it, and grants none twice.
    tokens_.clear();
}

void PaymentIABEventListener::HandOnOwned(const std::vector<StorePurchase>& purchases)
{
    // SUCCEEDED means that the store listed at least one purchase, even if tokens_ already holds
    // them all and none is handed on.
    Tell(CallbackStatus, purchases.empty() ? PurchasesStatus::NO_PAYS : PurchasesStatus::SUCCEEDED, false);
    for (const StorePurchase& purchase : purchases)
        PurchaseSucceededEvent(purchase);
}

} // namespace Game::Payment
