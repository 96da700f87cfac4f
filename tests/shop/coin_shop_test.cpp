/*
 * Plays the coin panel with simulated taps and checks its text, the coin balance and the controls
 * that can be found. The fixture patches the configuration, installs the desktop billing and then
 * shows the scene, so the items start with both in place. Most of the tests then open the panel
 * through GameShopX::Core, which is there only once the scene is shown.
 */
#include "core/hub/game_center.h"
#include "core/ports/ads_port.h"
#include "core/server/server_events.h"
#include "driver/sight.h"
#include "platform/desktop/desktop_billing.h"
#include "shop/payment/payment_callback.h"
#include "shop/screen/game_shop_x.h"
#include "support/sandbox_test.h"
#include "ui/shell/message_manager.h"

namespace {

class CoinShop : public SandboxTest {
protected:
    /// Opens the panel in a game whose remote configuration has these changes.
    void Open(const Json& changes)
    {
        Prepare(changes);
        GameShopX::Core->NoCoinsOpen();
        Wait(2s);
    }

    void Prepare(const Json& changes)
    {
        Box.Server().Switch("fault", {{"path", "_message.json"}, {"mode", "patch"}, {"body", {{"New", changes}}}});
        Port<Platform::BillingPort>::Install<Platform::Desktop::DesktopBilling>();
        Show(R"(Scene {
            PaymentIABEventListener {}
            PaymentsManager {}
            ServerEvents {}
            GameShopXView {}
            GameShopManagerView {}
            CoinsScriptView {}
            MessageManagerView {}
            SimulatedSheetView { z: 1000 }
        })");
        Game::MyGame::PaymentCallback::Init();
        Wait(2s);
    }
};

TEST_F(CoinShop, ShowsTheDiscountAndSellsItsPackages)
{
    Open({{"Shop", {{"Discount", {10}}, {"DiscountParse", 14031215}}}});
    EXPECT_TRUE(GameShopX::Core->OfferText().endsWith(" تا اتمام تخفیف"));

    Finger.Tap("coinShop.buy.2", 1s);
    Finger.Tap("sheet.pay", 1s);
    Wait(1s);
    EXPECT_EQ(GameCenter::Coins.Get(), 2550);
}

TEST_F(CoinShop, TakesNoTapMadeAsItAppears)
{
    Prepare({});
    Box.Step();
    // The panel opens between two single steps, so the tap below lands as early as the button can
    // be found at all.
    GameShopX::Core->NoCoinsOpen();
    Box.Step();
    const QQuickItem* buy = Sight(Box.Window()).Find("coinShop.buy.2");
    ASSERT_TRUE(buy);
    // Maps the middle of the button's own area to scene coordinates, so the first tap goes to a
    // point and not to a named control.
    const QPointF centre = buy->mapToScene(QPointF(buy->width(), buy->height()) / 2);
    Finger.Tap(centre);
    Wait(1s);
    EXPECT_FALSE(Sight(Box.Window()).Find("sheet.pay"));
    // The same button works a little later, which proves that the first tap failed for its moment
    // and not for its place.
    Finger.Tap("coinShop.buy.2", 1s);
    Wait(1s);
    EXPECT_TRUE(Sight(Box.Window()).Find("sheet.pay"));
}

TEST_F(CoinShop, OffersFreeCoinsAtEverySoManyCloses)
{
    // An ad is always ready and its reward succeeds at once, so whether the dialog appears depends
    // here on the number of closes.
    struct ReadyAds final : AdsPort {
        bool Exists() const override { return true; }
        bool VideoAccess() const override { return true; }
        Task<bool> VideoAdReward() override { co_return true; }
    };
    Port<AdsPort>::Install<ReadyAds>();
    GameCenter::SetDate(true, DateTime(2025, 3, 3));
    Open({{"Ads", {{"VideoCloseShopPopup", 2}}}});

    // With VideoCloseShopPopup at 2 the first close brings up no message; the second one does, and
    // accepting it pays out.
    Finger.Tap("coinShop.close", 1s);
    Wait(1s);
    EXPECT_FALSE(MessageManager::IsOpen());

    GameShopX::Core->Open();
    Finger.Tap("coinShop.close", 1s);
    Wait(1s);
    Finger.Tap("dialog.verify", 1s);
    Wait(4s);
    EXPECT_EQ(GameCenter::Coins.Get(), 80);
}

} // namespace
