#include "shop/payment/payments_manager.h"

#include "core/events/game_events.h"
#include "core/store/game_profile.h"
#include "core/utility/device_info.h"
#include "platform/data/prefs.h"
#include "platform/device/log.h"
#include "shop/catalogue/game_products.h"
#include "shop/catalogue/product_lookup.h"
#include "shop/market/game_market.h"
#include "shop/market/payment_iab_event_listener.h"
#include "shop/market/store_links.h"
#include "shop/payment/granted_purchases.h"
#include "shop/payment/payment_dialogs.h"
#include "shop/payment/purchase_reports.h"
#include "ui/curtain/game_loading.h"

using namespace Platform;
using Game::Market::PurchasesStatus;

namespace Game::Payment {
namespace {

namespace GameMarket = Market::GameMarket;

PurchaseItem ItemOf(const StorePurchase& purchase)
{
    return {.ProductId = purchase.ProductId,
            .Payload = purchase.Payload,
            .Token = purchase.Token,
            .OrderId = purchase.OrderId,
            .PurchaseTime = purchase.Time,
            .PurchaseState = NameOf(purchase.State),
            .Type = purchase.Type,
            .PackageName = purchase.PackageName};
}

} // namespace

bool PaymentsManager::IsPremium()
{
    return PurchaseHistory::IsPremium();
}

void PaymentsManager::SendEvents(const QString& name)
{
    Events::GameEvents::SendEventsUpper(Events::GameEvents::EventType::Shop, name);
}

SKULoader::SkuInfo PaymentsManager::GetSKU(int productId)
{
    const QString sku = GameMarket::Data().SkuName + QString::number(productId);
    return SKULoader::FindSKU(sku).value_or(SKULoader::SkuInfo{
        .ProductId = sku, .Price = GameProducts::Price(productId), .Title = GameProducts::GetName(productId)});
}

void PaymentsManager::OnCreated()
{
    Core = this;
    GameApp::App::SetType(GameApp::BuildMarket::FromSettings().Type);
    SKULoader::GetSKUDefault(GameMarket::Data().SkuName);
    // Before anything starts: the first menu decides on ads by the premium flag.
    PurchaseHistory::GetLastVerifyProducts();
}

void PaymentsManager::OnStart()
{
    GameMarket::PurchaseStatusCallback = [this](PurchasesStatus status) { PaymentStatus(status); };
    PaymentIABEventListener::CallbackPurchase = [this](const StorePurchase& purchase) {
        Confirm(ItemOf(purchase), true, false);
        PaymentStatus(PurchasesStatus::SUCCEEDED);
    };
    PaymentIABEventListener::CallbackPurchaseError = [](PurchaseFailure failure) {
        if (failure == PurchaseFailure::DeviceFull)
            PaymentDialogs::DeviceFull();
        else
            PaymentDialogs::ErrorPayment();
    };
    GameMarket::Init();
    SetupProcuct();
}

void PaymentsManager::OnDestroy()
{
    GameMarket::PurchaseStatusCallback = nullptr;
    PaymentIABEventListener::CallbackPurchase = nullptr;
    PaymentIABEventListener::CallbackPurchaseError = nullptr;
}

void PaymentsManager::DeliverProducts(std::vector<ProductDetail> products)
{
    Log::Info(QString("%1 products are on sale").arg(products.size()));
    products_ = std::move(products);
}

Task<> PaymentsManager::Call(int productId)
{
    if (!Utility::NetworkAccess()) {
        Log::Info("No purchase can be made offline");
        PaymentDialogs::NoNetwork();
        co_return;
    }

    // An offer may have been loaded since the last list was made.
    products_.reset();
    SetupProcuct();
    if (!products_) {
        const auto curtain = GameLoading::Raise();
        co_await WaitUntil([this] { return products_.has_value(); });
    }

    const auto product = std::ranges::find(*products_, productId, &ProductDetail::Id);
    if (!PaymentIABEventListener::IsBillingSupported) {
        PaymentDialogs::NoInstallMarket();
        SendEvents("Error_Call_" + GameApp::NameOf(GameApp::App::Type()));
    } else if (product == products_->end()) {
        PaymentDialogs::ErrorPayment();
    } else {
        GameMarket::Call(product->ProductName, GameMarket::Data().PayLoad);
    }
}

Task<> PaymentsManager::PaymentStatus(PurchasesStatus status)
{
    Log::Info("Payment status: " + NameOf(status));
    if (status != PurchasesStatus::NO_PAYS)
        co_return;
    const auto curtain = GameLoading::Raise();
    co_await Delay(600ms);
    PaymentDialogs::Cancelled();
}

void PaymentsManager::OnRestory()
{
    restore_.Cancel();
    restore_ = Restore();
}

Task<> PaymentsManager::Restore()
{
    auto curtain = GameLoading::Raise();
    const PurchasesStatus status = co_await GameMarket::Restore();
    curtain.Release();
    SendEvents("Restory_" + NameOf(status));
    if (status == PurchasesStatus::NO_MARKET)
        PaymentDialogs::RestoreOutcome("اپ " + GameApp::App::IsName() + " برای بازیابی پیدا نشد.");
    else if (status == PurchasesStatus::NO_PAYS)
        PaymentDialogs::RestoreOutcome("پرداختی یافت نشد!");
}

void PaymentsManager::Confirm(const PurchaseItem& item, bool marketPays, bool recovery)
{
    queue_.push_back({.Item = item, .MarketPays = marketPays, .Recovery = recovery});
    if (!WaitToConfirm)
        ConfirmQueued();
    else if (isWaitingForDisk_)
        // Paid, and in line behind one that the disk holds up: it waits as long, and the player hears of it.
        toldQueued_ = PaymentDialogs::Kept(Prefs::LastRefusal());
}

Task<> PaymentsManager::ConfirmQueued()
{
    WaitToConfirm = true;
    const auto release = qScopeGuard([] { WaitToConfirm = false; });
    while (!queue_.empty()) {
        const Confirmation next = queue_.front();
        queue_.pop_front();
        co_await ConfirmOne(next);
    }
}

Task<> PaymentsManager::ConfirmOne(Confirmation confirmation)
{
    const PurchaseItem& item = confirmation.Item;
    const auto keepRestorable = qScopeGuard([&item] {
        if (!GrantedPurchases::Contains(item.Token))
            PaymentIABEventListener::ForgetToken(item.Token);
    });

    if (item.PurchaseState != NameOf(PurchaseState::Purchased) || !Utility::NetworkAccess())
        co_return;
    if (GrantedPurchases::Contains(item.Token))
        Consume(confirmation);
    else
        co_await Grant(confirmation);
}

Task<> PaymentsManager::Grant(Confirmation confirmation)
{
    const PurchaseItem& item = confirmation.Item;
    auto curtain = GameLoading::Raise();
    co_await WaitUntil([this] { return ConfirmPaymnet != nullptr; });

    const std::optional<ProductDetail> product = ProductLookup::Paid(GameMarket::Data().SkuName, item.ProductId);
    if (!product || !ConfirmPaymnet(*product)) {
        Log::Error("Nothing could be granted for " + item.ProductId);
        PaymentDialogs::ErrorPayment();
        // A restore asks twice; the second answer must not bring this purchase straight back.
        co_await NextFrame();
        co_return;
    }
    GrantedPurchases::Add(item.Token);
    emit CompletedPayment(item, *product);
    const VerifyProducts history =
        PurchaseHistory::AddVerifyProducts({.LastProduct = product->ProductName, .Price = product->Price});

    // What a full disk refuses stays due and lands with the next commit that it takes, goods and note together. If
    // the game ends first, the store still owns the purchase.
    if (!Prefs::Sync()) {
        curtain.Release();
        const auto told = PaymentDialogs::Kept(Prefs::LastRefusal());
        isWaitingForDisk_ = true;
        co_await WaitUntil([] { return Prefs::Sync(); });
        isWaitingForDisk_ = false;
        // Behind another window still, it would say that what has landed is yet to come.
        told.Cancel();
        toldQueued_.Cancel();
    }
    // The profile too holds the goods before the store lets go of the purchase: a store lost after that goes on
    // from the profile, and the purchase could no longer be restored.
    co_await Store::GameProfile::Persist();
    if (ShowGoods)
        ShowGoods(*product);
    co_await NextFrame();
    Consume(confirmation);
    const GameApp::MarketType code = PurchaseReports::StoreCodeOf(GameApp::App::Type(), confirmation.MarketPays);
    PurchaseReports::SendToAnalytics(item, *product, history.Number, code);
    PurchaseReports::SendToServer(item, ServerCallback ? ServerCallback() : PaymentContext(), code);
}

void PaymentsManager::Consume(const Confirmation& confirmation)
{
    if (!confirmation.MarketPays && !confirmation.Recovery)
        return;
    // While the goods are not on the disk, the store's record is the player's only proof.
    if (Prefs::Sync())
        GameMarket::Confirm(confirmation.Item.ProductId, confirmation.Item.Token);
    else
        PaymentIABEventListener::ForgetToken(confirmation.Item.Token);
}

} // namespace Game::Payment
