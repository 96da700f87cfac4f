/*
 * Acts out a store's billing service. Each call is journaled, works on SimulatedStore at once and
 * reports to the listener a frame later through Answer, so the store has already changed when the
 * listener hears of it. Purchase alone waits in between, for the player's choice on a payment
 * sheet.
 */
#include "platform/desktop/desktop_billing.h"

#include "platform/desktop/simulated_sheet.h"
#include "platform/desktop/simulated_store.h"
#include "platform/device/journal.h"

namespace Platform::Desktop {
namespace {

void Record(const QString& call, const QString& sku = {})
{
    Journal::Record("billing", {{"call", call}, {"sku", sku}});
}

} // namespace

// `event` points to a member function of BillingListener. The arguments are copied into the
// coroutine, as it resumes after the caller has returned. The listener is looked up after the
// wait; if there is none by then, the event is dropped and not kept for later.
template <typename Event, typename... Arguments>
Task<> DesktopBilling::Answer(Event event, Arguments... arguments)
{
    co_await NextFrame();
    if (Listener())
        std::invoke(event, Listener(), arguments...);
}

void DesktopBilling::SetUp(const QString& /*storeKey*/, bool /*logging*/)
{
    Record("setup");
    if (SimulatedStore::IsInstalled())
        Answer(&BillingListener::BillingSupportedEvent);
    else
        Answer(&BillingListener::BillingNotSupportedEvent, "The store app is not installed");
}

void DesktopBilling::QuerySkuDetails(const QStringList& skus)
{
    Record("details");
    Answer(&BillingListener::QuerySkuDetailsSucceededEvent, SimulatedStore::Details(skus));
}

void DesktopBilling::Purchase(const QString& sku, const QString& payload)
{
    Record("purchase", sku);
    AskToPay(sku, payload);
}

Task<> DesktopBilling::AskToPay(QString sku, QString payload)
{
    // Serves the text of the sheet only. When the store has no details, the sheet shows the bare
    // sku and the sale can still go ahead.
    const std::vector<StoreSku> details = SimulatedStore::Details({sku});
    const QString choice = co_await SimulatedSheet::Core->Ask(
        {.Title = "پرداخت · Payment",
         .Text = details.empty() ? sku : details.front().Title + '\n' + details.front().Price,
         .Choices = {{"pay", "پرداخت · Pay"}, {"cancel", "انصراف · Cancel"}},
         .LeavesGame = true});

    // Sell may replace this with the cause when it makes no sale. Only Full has an answer of its
    // own; ReadOnly, InUse and Other all end as PurchaseFailure::Failed.
    Refusal refusal = Refusal::Other;
    // Any choice but "pay" counts as a cancellation and never reaches the store.
    if (choice != "pay")
        Answer(&BillingListener::PurchaseFailedEvent, QString("The player cancelled"), PurchaseFailure::Cancelled);
    else if (const std::optional<StorePurchase> purchase = SimulatedStore::Sell(sku, payload, &refusal))
        Answer(&BillingListener::PurchaseSucceededEvent, *purchase);
    else if (refusal == Refusal::Full)
        Answer(&BillingListener::PurchaseFailedEvent,
               QString("The store could not write the sale down: the device is full"), PurchaseFailure::DeviceFull);
    else
        Answer(&BillingListener::PurchaseFailedEvent, QString("The store could not write the sale down"),
               PurchaseFailure::Failed);
}

void DesktopBilling::Consume(const QString& sku, const QString& token)
{
    Record("consume", sku);
    // The sku and token go to the store together; an empty result is reported as a purchase that
    // is not owned.
    if (const std::optional<StorePurchase> purchase = SimulatedStore::Consume(sku, token))
        Answer(&BillingListener::ConsumePurchaseSucceededEvent, *purchase);
    else
        Answer(&BillingListener::ConsumePurchaseFailedEvent, "The purchase is not owned");
}

void DesktopBilling::QueryPurchases()
{
    Record("purchases");
    Answer(&BillingListener::QueryPurchasesSucceededEvent, SimulatedStore::Owned());
}

void DesktopBilling::QueryInventory(const QStringList& skus)
{
    Record("inventory");
    Answer(&BillingListener::QueryInventorySucceededEvent, SimulatedStore::Owned(), SimulatedStore::Details(skus));
}

void DesktopBilling::Release()
{
    Record("release");
}

} // namespace Platform::Desktop
