/*
 * Fills one row from a stored slot through ChallengeStatus, and acts on its main button. Play
 * reads back the code and the OnlyShare flag that Init published, so Init has to run first.
 */
#include "daily/word_guess/friends/friends_list.h"

#include "core/time/game_time.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/friends/challenge_rules.h"
#include "meta/settings/game_settings.h"

namespace NewGame::DailyGame::Password {

void FriendsList::Init(const PasswordStore& slot)
{
    const ChallengeStatus status = ChallengeStatus::Of(slot, Game::Utility::TimeNow());
    SetName(slot.Name);
    SetCode(slot.FriendsCode);
    SetDate(status.State);
    SetButtonText(status.Action);
    SetIsOver(status.IsOver);
    SetIsLost(status.IsLost);
    SetOnlyShare(status.OnlyShare);
}

void FriendsList::Play() const
{
    // The player's own challenge is shared instead of played. Other rows fetch their game again by
    // code, with onlyplay set because it already holds a slot.
    if (OnlyShare())
        Share();
    else
        DailyPasswordManager::Core->GetAGameByFriends(Code(), true, false);
}

void FriendsList::Share() const
{
    GameSettings::GameFriendsSahre(Code());
    DailyPasswordManager::SendEvent("FRIENDS_OPEN_SHARE");
}

} // namespace NewGame::DailyGame::Password
