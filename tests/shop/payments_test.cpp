/*
 * Sells products in the simulated store and checks what a restore or a direct confirmation grants,
 * consumes and records. A purchase goes from the store through the listener to PaymentsManager,
 * whose confirmation hook decides whether the goods were given, and it is consumed only after
 * that. A purchase the store still owns can therefore be restored later. The outcome is read from
 * the coin balance, the owned list, the saved history and the event log.
 */
#include "core/hub/game_center.h"
#include "platform/data/prefs.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_billing.h"
#include "platform/desktop/simulated_store.h"
#include "platform/device/device.h"
#include "platform/device/port.h"
#include "shop/market/game_market.h"
#include "shop/payment/payment_callback.h"
#include "shop/payment/payments_manager.h"
#include "shop/payment/purchase_history.h"
#include "support/full_disk.h"
#include "support/sandbox_test.h"

using namespace Game::Payment;
using namespace Platform;
using Game::Market::PurchasesStatus;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

namespace TheStore = Desktop::SimulatedStore;

class Payments : public SandboxTest {
protected:
    Payments()
    {
        // Billing is installed before the scene, so the listener finds it on starting.
        // PaymentCallback::Init comes after the scene because the hook it sets belongs to
        // PaymentsManager::Core.
        Port<BillingPort>::Install<Desktop::DesktopBilling>();
        Desktop::InstallAnalytics();
        Services = Show("Item { PaymentIABEventListener {} PaymentsManager {} }");
        Game::MyGame::PaymentCallback::Init();
        Wait(100ms);
    }

    PurchasesStatus Restore()
    {
        const PurchasesStatus status = Await(Game::Market::GameMarket::Restore());
        // Gives the work that a restore sets going time to settle before a test looks at coins or
        // the store.
        Wait(500ms);
        return status;
    }

    // Counted from the starting balance, so the expected numbers are the goods alone: 400 for p_16
    // and 1000 for p_17.
    static int CoinsGained() { return GameCenter::Coins.Get() - GameCenter::default_coins; }

    QQuickItem* Services = nullptr;
};

TEST_F(Payments, APurchaseThatCouldNotBeGrantedStaysRestorable)
{
    TheStore::Sell("p_16", {});
    // The purchase has to outlast two different failures, a restore without a connection and a
    // hook that refuses the goods.
    Device().IsOnline = false;
    Restore();
    Device().IsOnline = true;
    PaymentsManager::Core->ConfirmPaymnet = [](const ProductDetail&) { return false; };
    Restore();
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_THAT(TheStore::Owned(), SizeIs(1));

    // Puts the regular hook back in place of the refusing one, so the next restore can grant the
    // purchase.
    Game::MyGame::PaymentCallback::Init();
    EXPECT_EQ(Restore(), PurchasesStatus::SUCCEEDED);
    EXPECT_EQ(CoinsGained(), 400);
    EXPECT_EQ(Restore(), PurchasesStatus::NO_PAYS);
}

TEST_F(Payments, WhatHasNoGoodsIsNeitherGrantedNorConsumed)
{
    // No such product, and an offer without a definition.
    for (const char* sku : {"p_77", "p_31", "p_16"})
        TheStore::Sell(sku, {});
    // Only p_16 is granted, which gives 400 coins and one payment in the history; the other two
    // stay owned.
    Restore();
    EXPECT_EQ(CoinsGained(), 400);
    EXPECT_THAT(TheStore::Owned(), SizeIs(2));
    EXPECT_EQ(PurchaseHistory::TotalPayments(), 1);
    // Each brings up the payment-error dialog, and the offer also tells why.
    const auto shopEvents = [this](const char* name) {
        return Events().Matching("analytics", {{"service", "first"}, {"name", name}});
    };
    EXPECT_THAT(shopEvents("ERRORPAYMENT"), SizeIs(2));
    EXPECT_THAT(shopEvents("PAYMENT_ERROR_P_31_NO BUNDLE"), SizeIs(1));
}

TEST_F(Payments, OnlyAPaidPurchaseIsGrantedAndOnlyOnce)
{
    // The state doubles as the token, so the two "Purchased" entries are one purchase confirmed
    // twice and give 400 coins, not 800.
    for (const char* state : {"Canceled", "Refunded", "Purchased", "Purchased"})
        PaymentsManager::Core->Confirm({.ProductId = "p_16", .Token = state, .PurchaseState = state}, true, false);
    Wait(500ms);
    EXPECT_EQ(CoinsGained(), 400);
}

TEST_F(Payments, AGiftDoesNotConsumeAPaidPurchaseOfTheSameProduct)
{
    TheStore::Sell("p_16", {});
    // The gift has a token of its own and grants 400. Were the store's purchase consumed along
    // with it, the restore would find nothing to add the other 400.
    PaymentsManager::Core->Confirm({.ProductId = "p_16", .Token = "gift", .PurchaseState = "Purchased"}, true,
                                   false);
    Wait(500ms);
    Restore();
    EXPECT_EQ(CoinsGained(), 800);
}

TEST_F(Payments, NothingIsConsumedUntilTheDiskHoldsTheGoods)
{
    TheStore::Sell("p_16", {});
    // The server shares the disk, and must not try to file the reports.
    Box.Server().Switch("fault", {{"path", "/payment"}, {"mode", "fail"}});
    {
        // The limit lasts as long as this guard, so the closing brace ends it before the second
        // restore.
        const auto makeRoom = FillTheDisk();
        Restore();
    }
    EXPECT_THAT(Events().Matching("billing", {{"call", "consume"}}), IsEmpty());

    Restore();
    EXPECT_THAT(TheStore::Owned(), IsEmpty());
    EXPECT_EQ(CoinsGained(), 400);
}

TEST_F(Payments, AConsumeThatFailedIsTriedAgainWithoutASecondGrant)
{
    // Consume only counts and reports nothing back, so the test itself plays the store's answers
    // through the listener.
    struct Counting final : BillingPort {
        using BillingPort::Listener;
        void Consume(const QString& /*sku*/, const QString& /*token*/) override { ++Consumes; }
        int Consumes = 0;
    };
    const Counting& store = Port<BillingPort>::Install<Counting>();
    // The scene was started with the billing installed by the constructor; its listener has to
    // start again to attach to this one.
    Reactivate(Services);
    const StorePurchase purchase = TheStore::Sell("p_16", {}).value();

    store.Listener()->PurchaseSucceededEvent(purchase);
    Wait(500ms);
    store.Listener()->ConsumePurchaseFailedEvent("No connection");
    // After the failure the store still lists the purchase. That must lead to a second consume,
    // while the coins stay at 400.
    store.Listener()->QueryPurchasesSucceededEvent({purchase});
    Wait(500ms);
    EXPECT_EQ(store.Consumes, 2);
    EXPECT_EQ(CoinsGained(), 400);
}

TEST_F(Payments, ADamagedHistoryIsLeftAloneAndCostsNoGoods)
{
    // The unreadable text must survive as it is, so a purchase made meanwhile grants its goods
    // without overwriting the history or reporting to purchase_new.php.
    Prefs::Set("VerifyProducts", QString("{broken"));
    TheStore::Sell("p_17", {});
    Restore();
    EXPECT_EQ(CoinsGained(), 1000);
    EXPECT_EQ(Prefs::GetString("VerifyProducts"), "{broken");
    EXPECT_THAT(Events().Mentioning("request", "purchase_new.php"), IsEmpty());
}

TEST_F(Payments, PremiumBeginsAboveNineThousandToman)
{
    PurchaseHistory::AddVerifyProducts({.Price = 9000});
    EXPECT_FALSE(PaymentsManager::IsPremium());
    // The total counts, not the single price: 9000 is still not premium, and 1 more makes 9001,
    // which is.
    PurchaseHistory::AddVerifyProducts({.Price = 1});
    EXPECT_TRUE(PaymentsManager::IsPremium());
}

TEST_F(Payments, TheStoreIsAskedOnlyForWhatIsOnSaleNow)
{
    PaymentsManager* payments = PaymentsManager::Core.Get();
    payments->DeliverProducts({{.Name = {}, .Description = {}, .ProductName = "p_26", .Id = 26, .Price = 100}});
    const Task<> call = payments->Call(26);
    Wait(100ms);
    // The product is withdrawn after the call has begun, so being on sale at the start is not
    // enough to reach the store.
    payments->DeliverProducts({});
    Await(call);
    EXPECT_THAT(Events().Matching("billing", {{"call", "purchase"}}), IsEmpty());
}

TEST_F(Payments, TheListenerHearsAgainAfterBeingDisabled)
{
    Reactivate(Services);
    EXPECT_EQ(Restore(), PurchasesStatus::NO_PAYS);
}

TEST_F(Payments, ARestoreEndsWhenTheStoreTakesNoQuery)
{
    // Both queries throw, so no answer will ever come through the listener; the restore has to end
    // by itself or the await would hang.
    struct Deaf final : BillingPort {
        void QueryPurchases() override { throw std::runtime_error("gone"); }
        void QueryInventory(const QStringList& /*skus*/) override { throw std::runtime_error("gone"); }
    };
    Port<BillingPort>::Install<Deaf>();
    EXPECT_EQ(Restore(), PurchasesStatus::NO_PAYS);
}

using PaymentsAtStart = SandboxTest;

// The record has to be stored before PaymentsManager is shown, which the Payments fixture would do
// too early. Nothing waits in between: 12900 is above 9000 and so premium at once, and the price
// of 14900 differs from the recorded one, so it does not come from the history.
TEST_F(PaymentsAtStart, KnowThePremiumFlagAndThePricesWithoutWaiting)
{
    Prefs::Set("VerifyProducts",
               QString(R"({"LastProduct":"p_13","Number":1,"LastPrice":12900,"Price":12900,"Payments":{}})"));
    Show("PaymentsManager {}");
    EXPECT_TRUE(PaymentsManager::IsPremium());
    EXPECT_EQ(PaymentsManager::GetSKU(13).Price, 14900);
}

} // namespace
