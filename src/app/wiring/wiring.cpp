/*
 * Connects the layers of the game at the start of a run: ports get the classes that answer them,
 * the owners of stored records register their checks, and the one-time hooks run. GameSession
 * calls `InstallPorts`, then `RunStartupHooks`, then loads the first scene, and skips both calls
 * when the data folder has a fault. The concrete classes are named here, so that a layer asking
 * through a port can do without knowing who answers.
 */
#include "app/wiring/wiring.h"

#include "core/events/analytics_activator.h"
#include "core/hub/game_startup.h"
#include "core/server/server_time.h"
#include "daily/calendar/live_calendar_port.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/friends/friends_manager.h"
#include "daily/word_guess/live_word_guess_port.h"
#include "meta/daily_bonus/game_daily_bonus.h"
#include "meta/ladder/game_winner.h"
#include "meta/ladder/winner_ladder_port.h"
#include "meta/launch/launch_ports.h"
#include "meta/wheel/spinners.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_billing.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/desktop_store_apps.h"
#include "platform/device/port.h"
#include "play/board/live_board_port.h"
#include "play/campaign/level_script.h"
#include "play/store/game_store.h"
#include "play/victory/live_victory_port.h"
#include "shop/ads/live_ads_port.h"
#include "shop/catalogue/sku_loader.h"
#include "shop/gift_code/gift_script.h"
#include "shop/offers/live_offers_port.h"
#include "shop/payment/granted_purchases.h"
#include "shop/payment/purchase_history.h"
#include "shop/payment/shop_ports.h"
#include "shop/piggy_bank/live_piggy_bank_port.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "ui/dialog/saving_notice.h"
#include "ui/localization/font_assets.h"
#include "ui/shell/shell_ports.h"

namespace Wiring {

// `InstallPorts` calls this, so a start needs no call of its own. A new kind of stored record
// needs its owner's line here, or damage to it is not looked for by that owner's rule.
void GuardRecords()
{
    LevelScript::Guard();
    Game::Payment::GrantedPurchases::Guard();
    // The records kept as JSON.
    GameStore::Guard();
    GameDailyBonus::Guard();
    Spinners::Guard();
    Game::MyGame::GameWinner::Guard();
    Game::Payment::PiggyBank::Guard();
    Game::Payment::PurchaseHistory::Guard();
    GiftScript::Guard();
    NewGame::DailyGame::Password::DailyPasswordManager::Guard();
    NewGame::DailyGame::Password::FriendsManager::Guard();
}

// Port and implementation are paired by type. A new port gets its line in the group of the layer
// that asks through it.
void InstallPorts()
{
    // The machine's services.
    Port<Platform::LinksPort>::Install<Platform::Desktop::DesktopLinks>();
    Port<Platform::BillingPort>::Install<Platform::Desktop::DesktopBilling>();
    Port<Platform::StoreAppsPort>::Install<Platform::Desktop::DesktopStoreApps>();
    Port<Platform::PushPort>::Install<Platform::Desktop::DesktopPush>();
    // These two ad ports stand for the machine's ad services; `AdsPort` below is a separate port,
    // through which the core asks.
    Port<Platform::MediationAdsPort>::Install<Platform::Desktop::DesktopMediationAds>();
    Port<Platform::SecondAdsPort>::Install<Platform::Desktop::DesktopSecondAds>();
    Port<Platform::NotificationsPort>::Install<Platform::Desktop::DesktopNotifications>();
    Port<Platform::ShareSheetPort>::Install<Platform::Desktop::DesktopShareSheet>();
    Platform::Desktop::InstallAnalytics();

    // What the store asks, when the disk stops taking its writes, and to tell a damaged record.
    Game::UI::SavingNotice::Install();
    // Done along with the ports, so that the rules are complete before the startup hooks and the
    // first scene run.
    GuardRecords();

    // What the core asks of the layers above it.
    Port<MenuPort>::Install<LaunchPorts::Menu>();
    Port<AdsPort>::Install<LiveAdsPort>();
    Port<BoardPort>::Install<LiveBoardPort>();
    Port<DialogPort>::Install<ShellDialogs>();
    Port<PaymentsPort>::Install<Game::Payment::ShopPayments>();

    // What the interface shell asks.
    Port<LaunchPort>::Install<LaunchPorts::Launch>();
    Port<VictoryPort>::Install<LiveVictoryPort>();
    Port<ShopPort>::Install<LaunchPorts::Shop>();

    // What the level screen asks.
    Port<CalendarPort>::Install<NewGame::DailyGame::DailyGame::LiveCalendarPort>();
    Port<PiggyBankPort>::Install<LivePiggyBankPort>();
    Port<WordGuessPort>::Install<NewGame::DailyGame::Password::LiveWordGuessPort>();
    Port<LevelMenuPort>::Install<LaunchPorts::LevelMenu>();
    Port<LadderPort>::Install<WinnerLadderPort>();

    // What the menu asks.
    Port<OffersPort>::Install<LiveOffersPort>();
    Port<StorefrontPort>::Install<Game::Payment::Storefront>();
}

// Must follow `InstallPorts`, so that the hooks find the ports and the record rules in place.
// Nothing is caught here: an exception from a hook leaves the GameSession constructor, and `main`
// prints it and returns a failure code before the window is shown.
void RunStartupHooks()
{
    GameLaunch::SetUpProcess();
    Game::Server::ServerTime::ServerTimeStartup();
    Game::Store::GameStartup::OnStartup();
    Game::Payment::SKULoader::SKULoad();
    // The fonts are installed before the first scene is loaded and can ask for them.
    Game::Localization::Font::Assets::Load().Install();
    Game::SDK::AnalyticsActivator::Activate();
}

} // namespace Wiring
