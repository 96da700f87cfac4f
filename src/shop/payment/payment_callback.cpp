#include "shop/payment/payment_callback.h"

#include "core/cloud/game_cloud.h"
#include "core/hub/game_center.h"
#include "meta/wheel/spinner_manager.h"
#include "platform/device/log.h"
#include "play/currency/currency_center.h"
#include "shop/catalogue/game_products.h"
#include "shop/offers/game_offer_manager.h"
#include "shop/payment/payment_context.h"
#include "shop/payment/payments_manager.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/screen/free_coins_offer.h"
#include "shop/screen/game_shop_manager.h"

using namespace Game::Payment;
using Game::Payment::Shop::GameShopManager;

namespace Game::MyGame::PaymentCallback {
namespace {

constexpr int CloudUploadDelay = 2;

/// Something was granted since the shop last closed.
bool cancelCloseShop = false;
Shop::FreeCoinsOffer freeCoins;

/// A bundle that the last grant stored, with the coins that it owes, until it is shown.
struct Unshown {
    Purchases Bundle;
    std::unique_ptr<OwedCoins> Coins;
};
std::optional<Unshown> unshown;

/// Stores the product's goods, or says why it could not.
std::optional<QString> Deliver(int id)
{
    unshown.reset();
    if (id == GameProducts::SpinnerSKU) {
        SpinnerManager::OweGoldSpin();
        return std::nullopt;
    }
    const std::optional<Purchases> bundle = GameProducts::MainCurrency(id);
    if (!bundle || *bundle == Purchases())
        return "No bundle";
    unshown.emplace(*bundle, CurrencyCenter::Credit(*bundle));
    return std::nullopt;
}

void ReportError(const ProductDetail& product, const QString& reason)
{
    PaymentsManager::SendEvents("Payment_Error_" + product.ProductName + '_' + reason);
}

/// Tells the bank or the offer that it was bought. The goods are given by now, so a failure here must not fail the
/// purchase: a restore would give them again.
void Book(const ProductDetail& product)
{
    try {
        if (product.Id == GameProducts::PiggyBankSKU)
            PiggyBankPayment::PaymentConfirm();
        else
            GameOfferManager::PaymentConfirm(product.Id);
    } catch (const std::exception& error) {
        ReportError(product, error.what());
        Platform::Log::Error(error.what());
    }
}

Task<> CloseShop()
{
    co_await NextFrame();
    if (GameShopManager::Instance)
        GameShopManager::Instance->ShopClose();
}

/// A visit that ends without a purchase may earn the offer of free coins.
Task<> ShopCloseWheel(GameShopManager* shop)
{
    co_await WaitUntil([shop] { return !shop->IsOpen(); });
    if (std::exchange(cancelCloseShop, false) || PaymentsManager::IsPremium())
        co_return;
    Platform::Log::Info("CloseShopAds");
    freeCoins.VideoAdPopup();
}

Task<> HookShop()
{
    co_await WaitUntil([] { return static_cast<bool>(GameShopManager::Instance); });
    GameShopManager* shop = GameShopManager::Instance.Get();
    shop->CoinsCallback = [] { return GameCenter::Coins.Get(); };
    shop->DisplayCallback = [shop] {
        if (!PaymentsManager::IsPremium())
            ShopCloseWheel(shop);
    };
}

} // namespace

void Init()
{
    PaymentsManager::Core->ConfirmPaymnet = PaymentConfirm;
    PaymentsManager::Core->ShowGoods = ShowGoods;
    PaymentsManager::Core->ServerCallback = GameDataCallback;
    HookShop();
}

bool PaymentConfirm(const ProductDetail& product)
{
    if (const std::optional<QString> failure = Deliver(product.Id)) {
        ReportError(product, *failure);
        return false;
    }
    Book(product);
    cancelCloseShop = true;
    Cloud::GameCloud::Instance()->CustomCheckpoint(CloudUploadDelay);
    return true;
}

void ShowGoods(const ProductDetail& product)
{
    if (product.Id == GameProducts::SpinnerSKU)
        SpinnerManager::GoldSpin();
    else if (unshown)
        CurrencyCenter::Take(unshown->Bundle, std::move(unshown->Coins));
    unshown.reset();
    CloseShop();
}

} // namespace Game::MyGame::PaymentCallback
