/*
 * Shows one introduction panel at a time and stores how far the player has got, so that each later
 * load of the menu continues from there.
 */
#include "daily/word_guess/hub/daily_password_tutorial.h"

#include "meta/menu/menu_manager.h"
#include "ui/shell/message_manager.h"

namespace NewGame::DailyGame::Password {

void DailyPasswordTutorial::SetTutorial(int id)
{
    const auto show = [](QQuickItem* panel, Stage reached) {
        MessageManager::OpenPanel(panel);
        BeginTutorial = reached;
    };
    if (id == 1)
        show(FirstTutorial(), FirstShown);
    else if (id == 2)
        show(FriendsTutorial(), FriendsShown);
    else if (id == 3)
        show(StatsTutorial(), StatsShown);
}

Task<> DailyPasswordTutorial::Continue()
{
    co_await Delay(500ms);
    if (BeginTutorial < GameStarted)
        co_return;
    co_await WaitUntil([] { return !MenuManager::IsBusy(); });
    co_await Delay(500ms);
    // The stored stage doubles as the id of the next panel: GameStarted is 2 and shows the friends
    // panel, which stores 3; the next load shows the statistics and stores 4, for which there is
    // no panel.
    if (isVisible())
        SetTutorial(BeginTutorial);
}

} // namespace NewGame::DailyGame::Password
