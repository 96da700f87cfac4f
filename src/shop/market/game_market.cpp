/*
 * Sends requests to the billing port and keeps the outcome of a restore in the shared
 * PurchasesSucceeded. Init points the listener's callbacks at the functions here, so answers come
 * back as log lines, catalogue prices or a new status. Call, Confirm and ConsumeProducts ask
 * nothing of the store until the listener has reported billing as supported. Restore starts the
 * queries, then waits for the status to leave WAIT.
 */
#include "shop/market/game_market.h"

#include "core/ports/ads_port.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"
#include "shop/market/payment_iab_event_listener.h"
#include "shop/market/store_links.h"
#include "shop/market/store_prices.h"

using namespace Platform;
using Game::GameApp::MarketType;

namespace Game::Market::GameMarket {
namespace {

using Listener = Payment::PaymentIABEventListener;

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

constexpr Port<BillingPort> Billing;

QString logs;

/// False when the billing service would not take the request.
bool Ask(const QString& failure, const std::function<void()>& request)
{
    // Only what the request throws counts as a refusal. True means that the request was taken,
    // while its result comes later through the listener.
    try {
        request();
        return true;
    } catch (const std::exception& error) {
        OnPrint(failure + error.what());
        return false;
    }
}

bool CheckSupported()
{
    if (!Listener::IsBillingSupported)
        OnPrint("No BillingSupported");
    return Listener::IsBillingSupported;
}

QStringList DefaultSkus()
{
    return Payment::SKULoader::GetSKUDefault(Data().SkuName);
}

void ImportPrices(const std::vector<StoreSku>& details)
{
    // A failed query arrives as an empty list, so SetCustom is then given an empty catalogue.
    Payment::SKULoader::SetCustom(CatalogueOf(DefaultSkus(), details));
}

void TakeStatus(PurchasesStatus status, bool tell)
{
    PurchasesSucceeded = status;
    // Queries come with tell as false: they move the status that a restore waits for without
    // reaching PurchaseStatusCallback.
    if (tell && PurchaseStatusCallback)
        PurchaseStatusCallback(status);
}

Task<PurchasesStatus> TakeOutcome()
{
    co_await WaitUntil([] { return PurchasesSucceeded != PurchasesStatus::WAIT; });
    // Taking the answer resets the status to NONE, so it can be taken only once.
    co_return std::exchange(PurchasesSucceeded, PurchasesStatus::NONE);
}

} // namespace

Asset Data()
{
    return Settings::Value("Billing").get<Asset>();
}

Task<> Init()
{
    GameApp::App::SetType(GameApp::BuildMarket::FromSettings().Type);
    // The callbacks are set before SetUp, because the listener drops an event whose callback is
    // still empty.
    Listener::CallbackLog = OnPrint;
    Listener::CallbackSkus = ImportPrices;
    Listener::CallbackStatus = TakeStatus;

    const QString failure = "Billing Init Error:: ";
    if (!Ask(failure, [] { Billing->SetUp(Data().MyketPublicKey, Data().LogDebug || IsDebugBuild); }))
        co_return;
    co_await WaitUntil([] { return Listener::IsBillingSupported; });
    Ask(failure, [] { Billing->QuerySkuDetails(DefaultSkus()); });
}

void OnClose()
{
    Billing->Release();
}

void Call(const QString& sku, const QString& payload)
{
    if (!CheckSupported())
        return;
    Port<AdsPort>()->PauseInterstitialAds();
    Ask("Purchase Error:: ", [&] { Billing->Purchase(sku, payload); });
}

void Confirm(const QString& sku, const QString& token)
{
    if (CheckSupported())
        Ask("Consume Error:: ", [&] { Billing->Consume(sku, token); });
}

void ConsumeProducts()
{
    if (!Listener::IsBillingSupported) {
        PurchasesSucceeded = PurchasesStatus::NO_MARKET;
        return;
    }
    const bool askedForPurchases = Ask("Query Error:: ", [] { Billing->QueryPurchases(); });
    const bool askedForInventory = Ask("Query Error:: ", [] { Billing->QueryInventory(DefaultSkus()); });
    // One accepted query is enough to wait for. When both were refused no answer can come, so the
    // status becomes NO_PAYS at once.
    PurchasesSucceeded = askedForPurchases || askedForInventory ? PurchasesStatus::WAIT : PurchasesStatus::NO_PAYS;
    if (ConsumProductsCallback)
        ConsumProductsCallback();
}

Task<PurchasesStatus> Restore()
{
    ConsumeProducts();
    // NONE is not WAIT, so on iPhone TakeOutcome has nothing to wait for.
    if (GameApp::App::Type() == MarketType::iPhone)
        PurchasesSucceeded = PurchasesStatus::NONE;
    // Restores that overlap share one answer.
    static Task<PurchasesStatus> outcome;
    // A second TakeOutcome beside a running one could find the status already reset to NONE, so a
    // new one starts only after the last has ended.
    if (!outcome.IsRunning())
        outcome = TakeOutcome();
    return outcome;
}

void OpenMarket()
{
    Port<AdsPort>()->PauseInterstitialAds();
    const MarketType type = GameApp::App::Type();
    // App::Run opens a store's home just for Bazaar and Myket, so a Google Play build is sent to
    // Myket.
    GameApp::App::Run(type == MarketType::GooglePlay ? MarketType::Myket : type);
}

void OnPrint(const QString& line)
{
    Log::Info(line);
    // Without LogDebug each new line also empties the log, so lines kept earlier do not outlive
    // the setting.
    if (Data().LogDebug)
        logs += line + '\n';
    else
        PRINT_CLEAR();
}

void PRINT_CLEAR()
{
    logs.clear();
}

QString GET_PRINTS()
{
    return logs;
}

} // namespace Game::Market::GameMarket
