/*
 * Prepares the process and each main scene, and carries out the buttons' shared operations.
 * SetUpProcess comes before any scene; then OnCreated publishes the component and creates the
 * campaign, and OnStart starts a coroutine that resets outdated keys and hooks up the server
 * clock. The button operations are static and reach other components through their Core slots,
 * doing nothing where the slot is empty.
 */
#include "meta/launch/game_launch.h"

#include "core/hub/game_center.h"
#include "core/ports/menu_port.h"
#include "core/security/security.h"
#include "core/server/server_events.h"
#include "core/server/server_time.h"
#include "core/store/game_profile.h"
#include "core/utility/device_info.h"
#include "meta/launch/game_sync.h"
#include "meta/menu/page_menu.h"
#include "meta/ports/storefront_port.h"
#include "meta/settings/game_settings.h"
#include "meta/share/game_share.h"
#include "platform/data/prefs.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "ui/shell/message_manager.h"

using namespace Platform;
using NewGame::DailyGame::GameMode;

namespace {

void TrustDate(DateTime date)
{
    Log::Info("Callback Time Connected");
    GameCenter::SetDate(true, date);
}

} // namespace

void GameLaunch::SetUpProcess()
{
    Game::Utility::SetFrame();
    Game::Utility::GameLog();
    Game::Utility::Security::SetSecretKey(Settings::Text("ApplicationSecret"));
    GameCenter::GameMode = GameMode::Normal;
}

void GameLaunch::OnCreated()
{
    Core = this;
    // A cloud restore may have replaced the stored campaign since the last scene.
    LevelScript::Create();
}

void GameLaunch::OnStart()
{
    Launch();
}

Task<> GameLaunch::Launch()
{
    // The reset and the clock wait one frame, so they run after OnStart has returned.
    co_await NextFrame();
    RestartContentInUpdate();

    // The clock usually answers before the first menu stands, and does not repeat itself for half an hour.
    auto* clock = Game::Server::ServerTime::Instance();
    // The callback is set before the clock is asked, so a later answer arrives through it, and one
    // that is already there is passed on by hand.
    clock->CallbackConnected = TrustDate;
    if (clock->SuccessGetTime())
        TrustDate(clock->GetLocalNow());
}

// May be called repeatedly, also through LaunchPorts::Menu: the mark in Prefs turns later calls
// into no-ops.
void GameLaunch::RestartContentInUpdate()
{
    constexpr auto DoneKey = "UpdateResetContent";
    if (Prefs::GetInt(DoneKey) > 0)
        return;
    // The mark lived in the store alone: the profile that took the lost store's place was written after the wipe.
    if (Game::Store::GameProfile::IsStoreLost()) {
        Prefs::Set(DoneKey, 1);
        return;
    }

    for (const char* key :
         {"GameLevel", "Spinner", "VideoCoinsFree", "VisitTime", "GameVisitTime", "RegisterDate", "DailyBonus"})
        GameCenter::Store::DeleteKey(key);
    // Set after the deletions, so a run that is cut short is repeated in full at the next call.
    Prefs::Set(DoneKey, 1);
    // The event is optional: without Server the reset still counts as done, and the event is not
    // sent later.
    if (GameCenter::Server)
        ServerEvents::SendEvents(GA_EventType::App, "UPDATE_RESET_CONTENT");
}

void GameLaunch::MainMenu()
{
    // Leaving a mode other than Normal skips the count of returns and asks for an ad at once, if
    // interstitials are allowed.
    GameSync::ShowAds(GameCenter::GameMode != GameMode::Normal);
    // Chosen before the page changes, because GamePuzzle::CheckPuzzle waits for the Level page
    // type before it collects a win.
    MenuState::PageType = LevelScript::Get().LastCurrent > 1 ? MenuType::Level : MenuType::Menu;
    MessageManager::PreviousPage();
}

void GameLaunch::HomeMenu()
{
    if (PageMenu::Core)
        PageMenu::Core->GoToFirstMenu();
}

void GameLaunch::OpenShop()
{
    if (GameCenter::CanShopping())
        Port<StorefrontPort>()->ShopOnen();
}

void GameLaunch::Setting()
{
    if (GameSettings::Core)
        GameSettings::Core->Open();
}

void GameLaunch::LevelShare()
{
    if (GameShare::Core)
        GameShare::Core->ShareLevel(Game::Share::Target::AllApp);
}

void GameLaunch::CloseCanvas(QQuickItem* panel)
{
    MessageManager::ClosePanel(panel);
}
