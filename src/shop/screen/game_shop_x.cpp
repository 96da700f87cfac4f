/*
 * Drives the coin shop: Open and NoCoinsOpen both ask CanShopping, then share Startup, which fills
 * the tiles and refreshes the discount. Setup numbers the tiles from 1 in the order they are
 * found, and that number serves as the product id, so the order of the tiles decides what each one
 * sells. Discount also runs after Setup and on each scene load, to renew the countdown text and
 * the badge.
 */
#include "shop/screen/game_shop_x.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "core/timers/game_timer.h"
#include "platform/device/app_events.h"
#include "shop/catalogue/game_products.h"
#include "shop/payment/payments_manager.h"
#include "shop/screen/game_shop_manager.h"
#include "shop/screen/package.h"
#include "ui/currency/coins_script.h"
#include "ui/curtain/game_loading.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Game::Payment;

namespace {

/// By the tile's position.
constexpr std::array OfferBadges{0, 0, 15, 30, 60};
/// The menu's counter wears a badge once the discount has no longer than this to run.
constexpr double BadgeHours = 96;

std::vector<int> Discounts()
{
    return GameCenter::Server ? GameCenter::Server->ShopDiscount() : std::vector<int>();
}

} // namespace

int GameShopX::GetDiscount(int id)
{
    const std::vector<int> discounts = Discounts();
    // Ids start at 1 and the list at 0: with discounts 0, 10 and 20, id 3 gives 20, while ids 0
    // and 4 give 0.
    return id >= 1 && id <= std::ssize(discounts) ? discounts[id - 1] : 0;
}

void GameShopX::OnCreated()
{
    connect(Platform::AppEvents::Instance(), &Platform::AppEvents::SceneLoaded, this, [this] { Discount(); });
}

void GameShopX::OnStart()
{
    Core = this;
    Setup();
}

Task<> GameShopX::Setup()
{
    int id = 0;
    for (Package* tile : Shop()->findChildren<Package*>()) {
        // The badge is read before the id goes up, so the third tile gets 15 and id 3. A sixth
        // tile would make at() throw, so OfferBadges has to grow with the tiles.
        tile->SetOffer(OfferBadges.at(id));
        tile->SetId(++id);
    }
    co_await Delay(1s);
    Discount();
}

void GameShopX::Open()
{
    if (!GameCenter::CanShopping())
        return;
    MessageManager::OpenPanel(Shop());
    Startup();
    ServerEvents::SendEvents(GA_EventType::Shop, "NORMAL_OPEN");
}

void GameShopX::NoCoinsOpen()
{
    if (!GameCenter::CanShopping())
        return;
    // The tiles are filled before the panel is shown; unlike Open, this path sends no event.
    Startup();
    // At once, but deaf to the taps that ran short of coins until it has settled.
    PanelFades::Show(Shop());
}

void GameShopX::Startup()
{
    FillPackages();
    if (CoinsScript::Core)
        CoinsScript::Core->FixedCoins(Coins());
    // The exchange returns the former value, so the scroll plays only if IsOpen was still false.
    if (!std::exchange(IsOpen, true))
        Scroll();
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    Discount();
}

void GameShopX::FillPackages() const
{
    for (Package* tile : Shop()->findChildren<Package*>()) {
        const std::optional<ProductDetail> product = Shop::GameShopManager::GetProduct(tile->Id());
        tile->setVisible(product.has_value());
        if (!product)
            continue;
        tile->SetTitle(product->Name);
        tile->SetPrice(product->Price, GetOffer(product->Id), GetDiscount(product->Id));
        // A product without a main currency shows the value of Purchases() instead.
        tile->SetCurrency(GameProducts::MainCurrency(product->Id).value_or(Game::MyGame::Purchases()));
    }
}

void GameShopX::Close() const
{
    MessageManager::ClosePanel(Shop());
}

void GameShopX::ShopClose()
{
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
    freeCoins_.VideoAdPopup();
}

void GameShopX::Call(int productId)
{
    PaymentsManager::Core->Call(productId);
}

void GameShopX::PaysRestory()
{
    Package::PaysRestory();
}

Task<> GameShopX::Recovery()
{
    const auto curtain = GameLoading::Raise();
    co_await Delay(500ms);
}

Task<> GameShopX::Discount()
{
    // Cleared first, so that an ended discount leaves no old countdown behind.
    SetOfferText({});
    // The list is also empty when there is no server object, so this test guards the use of Server
    // below as well.
    if (Discounts().empty())
        co_return;
    co_await Delay(100ms);

    // Without an end date the answer is the present, which is no discount.
    const int secondsLeft = GameTimer::Compare::Remaining(GameCenter::Server->DiscountDate());
    if (secondsLeft <= 0) {
        if (CoinPack::Normal)
            CoinPack::Normal->SetTimer({});
        co_return;
    }

    GameTimer::Build timer(secondsLeft, true);
    SetOfferText(timer.Update(" تا اتمام تخفیف", true));
    co_await Delay(1s);
    // With 90 hours left the badge is shown, with 120 it is not.
    if (CoinPack::Normal)
        CoinPack::Normal->SetOffer(timer.GetHours() <= BadgeHours);
}

Task<> GameShopX::Scroll()
{
    constexpr double Start = 0.75;
    constexpr double Aim = 1.5;
    constexpr double End = 1.06;
    constexpr double Pull = 1.5;

    emit scrolled(Start);
    co_await GameDelay(0.4s);
    // Each frame covers a share of the distance to Aim, so the motion slows as it goes. Aim lies
    // beyond End because such steps shrink towards their target without reaching it; this way the
    // loop passes 1.06 and stops. At 60 frames a second the first step is 0.75 * 1.5 / 60, or
    // about 0.019.
    for (double position = Start; position < End;) {
        co_await NextFrame();
        position += (Aim - position) * Pull * Platform::FrameClock::FrameTime().count();
        emit scrolled(position);
    }
    emit scrollEnded();
}
