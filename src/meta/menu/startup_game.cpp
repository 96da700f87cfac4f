#include "meta/menu/startup_game.h"

#include "meta/menu/panel_waits.h"
#include "platform/data/prefs.h"
#include "ui/shell/message_manager.h"

void StartupGame::OnStart()
{
    // The settings come to life together with the first menu, after this view was made.
    emit settingsChanged();
    ShowOnce();
}

Task<> StartupGame::ShowOnce()
{
    constexpr auto ShownKey = "OtherGames";
    if (Platform::Prefs::GetInt(ShownKey) != 0)
        co_return;

    co_await Delay(1s);
    co_await WaitUntil([this] { return isVisible() && IsScreenFree(); });
    MessageManager::OpenPanel(DisplayOtherGames());
    Platform::Prefs::Set(ShownKey, 1);
}
