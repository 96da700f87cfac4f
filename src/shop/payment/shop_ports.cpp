/*
 * Adapts two port interfaces to the shop's own classes by plain forwarding, and holds no state.
 * The two calls that open a shop screen do nothing while that screen's static slot is empty. A
 * purchase goes straight through PaymentsManager::Core with no such check, so that component has
 * to exist before Storefront::Call is used.
 */
#include "shop/payment/shop_ports.h"

#include "shop/market/store_links.h"
#include "shop/payment/payment_callback.h"
#include "shop/payment/payments_manager.h"
#include "shop/screen/game_shop_manager.h"
#include "shop/screen/game_shop_x.h"

namespace Game::Payment {

bool ShopPayments::IsPremium() const
{
    return PaymentsManager::IsPremium();
}

void ShopPayments::OpenStorePage()
{
    GameApp::App::Open(GameApp::RateType::App);
}

void ShopPayments::OpenRatingPage()
{
    GameApp::App::Open(GameApp::RateType::Comment);
}

void ShopPayments::OpenPackagePage(const QString& package)
{
    GameApp::App::Run(package);
}

void Storefront::InitPaymentCallback()
{
    MyGame::PaymentCallback::Init();
}

void Storefront::ShopOnen()
{
    if (Shop::GameShopManager::Instance)
        Shop::GameShopManager::Instance->ShopOnen();
}

void Storefront::OpenCoinShop()
{
    if (GameShopX::Core)
        GameShopX::Core->NoCoinsOpen();
}

qint64 Storefront::GetPrice(int productId) const
{
    return PaymentsManager::GetSKU(productId).Price;
}

void Storefront::Call(int productId)
{
    PaymentsManager::Core->Call(productId);
}

} // namespace Game::Payment
