/*
 * Registers the menu's controller, launches its start-up sequence, and answers static calls from
 * other screens. Those that need the menu look at `Core` first, and do nothing or return false
 * without it. `ReadyUpdate` works without a menu, and `GetTurorials` picks the invitation for the
 * start-up steps.
 */
#include "meta/menu/menu_manager.h"

#include "core/hub/game_center.h"
#include "core/ports/menu_port.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "meta/settings/game_settings.h"
#include "platform/device/log.h"
#include "play/campaign/win_flags.h"
#include "ui/shell/message_manager.h"

void MenuManager::OnCreated()
{
    Core = this;
    Game::Events::GameEvents::Level = GameCenter::Level;
    // The flag is raised only when there is a server, because `&&` stops before the exchange
    // otherwise. A later menu can then still run the setup, and once the flag is up no other menu
    // repeats it.
    if (GameCenter::Server && !std::exchange(MenuState::RunStartup, true))
        GameCenter::Server->FastSetup();
}

void MenuManager::OnStart()
{
    Game::Events::GameEvents::Level = GameCenter::Level;
    Startup();
}

bool MenuManager::IsBusy()
{
    return Core && (Core->IsMenuOpen() || WinFlags::VictoryPause);
}

void MenuManager::PlayMenuTop(const QString& state)
{
    if (Core)
        Core->MenuTop()->Play(state);
}

Task<bool> MenuManager::ReadyUpdate()
{
    const bool isPending = GameCenter::Server && GameCenter::Server->ReadyUpdate();
    Platform::Log::Info(QString("ReadyUpdate: ") + (isPending ? "True" : "False"));
    // Players at levels 1 and 2 are not interrupted, and neither is anyone who has already
    // answered in this run.
    if (!isPending || blockReadyUpdate_ || GameCenter::Level <= 2)
        co_return false;

    const bool updates = co_await MessageManager::Confirm({
        .Farsi = true,
        .Title = "نسخه جدید ولمورینتا",
        .LightText = GameCenter::Server->ReadyNewLevels()
                         ? "همین الان رایگان به\u200Cروزرسانی کنید و از مراحل جدید لذت ببرید"
                         : "همین الان رایگان به\u200Cروزرسانی کنید",
        .DarkText = "نسخه جدید بازی هم\u200Cاکنون آماده دریافت می\u200Cباشد!",
        .Verify = "به\u200Cروزرسانی",
        .Cancel = "بعدا",
        .Scale = 1050,
    });
    // Set after either answer. A player who declines can start the level with this same press and
    // is not asked again.
    blockReadyUpdate_ = true;
    if (updates)
        Port<PaymentsPort>()->OpenStorePage();
    co_return updates;
}

void MenuManager::OpenApp()
{
    Port<PaymentsPort>()->OpenStorePage();
    ServerEvents::SendEvents(GA_EventType::App, "OPEN_APP_MENU");
}

void MenuManager::Invite()
{
    GameSettings::GameSahreInvite();
}

DisplayTutorials* MenuManager::GetTurorials(const QList<DisplayTutorials*>& list, int level)
{
    // The first match in list order wins. At level 12, with entries at 5 and 10 of which the first
    // was shown, the second is returned. A saved value above 0 marks an entry as shown.
    const auto due = std::ranges::find_if(list, [level](const DisplayTutorials* entry) {
        return entry->Level() <= level && GameCenter::Store::LoadGame(entry->Name(), 0) <= 0;
    });
    return due == list.end() ? nullptr : *due;
}
