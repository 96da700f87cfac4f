/*
 * Shows the stored friend games as rows, lets the player report or delete one, and loads and saves
 * the separate record of their results. Setup draws the list from the daily manager's LevelStore,
 * both on opening and after a deletion. Reporting and deleting ask first, then meet in DeleteList,
 * which removes the slot and redraws.
 */
#include "daily/word_guess/friends/friends_manager.h"

#include "core/hub/game_center.h"
#include "core/store/game_profile.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/friends/challenge_rules.h"
#include "platform/scene/items.h"
#include "platform/widgets/markup.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {
namespace {

using Platform::Markup::Escape;

constexpr auto TotalKey = "DailyPasswordFriends";

} // namespace

void FriendsManager::Guard()
{
    Game::Store::GameProfile::GuardRecord(TotalKey, &PasswordStore::ReadAsWritten);
}

void FriendsManager::LoadGame()
{
    FriendsStore = PasswordStore::Parse(GameCenter::Store::LoadGame(TotalKey, QString()));
}

void FriendsManager::SaveGame()
{
    GameCenter::Store::SaveGame(TotalKey, ToJson(FriendsStore));
}

void FriendsManager::OpenFriendsList()
{
    Setup();
    DailyPasswordManager::SendEvent("FRIENDS_OPEN_LIST");
}

Task<> FriendsManager::Setup()
{
    const Hold curtain = GameLoading::Raise();
    PanelFades::Hide(FriendsPanel());

    // A copy of the slots, so changes to the store during the frame waits below can't disturb the
    // loop.
    const std::vector listed = ListedChallenges(DailyPasswordManager::LevelStore);
    // Rows are reused between openings. With 5 rows and 3 games the last two are destroyed; with 3
    // rows and 5 games the loop below adds two.
    for (; rows_.size() > listed.size(); rows_.pop_back())
        Destroy(rows_.back());
    for (size_t index = 0; index < listed.size(); ++index) {
        if (index == rows_.size())
            rows_.push_back(Instantiate<FriendsList>(FriendsContent(), Group()));
        rows_.at(index)->Init(listed[index]);
        // One row a frame, so a long list doesn't hold up a single frame; the curtain covers the
        // gradual filling.
        co_await NextFrame();
    }
    SetCount(static_cast<int>(listed.size()));

    co_await Delay(200ms);
    MessageManager::OpenPanel(FriendsPanel());
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

Task<> FriendsManager::OnReport(QString name, QString code)
{
    const InputBox answer = co_await MessageManager::Ask(
        {.Farsi = true,
         .Title = "تایید گزارش",
         .LightText = "آیا می\u200Cخوای این بازی را به دلیل محتوای نادرست با کد <color=#FD9A9A>" + Escape(code) +
                      "</color> گزارش کنی؟",
         .DarkText = "نام چالش: <color=#0000FF>" + Escape(name) + "</color>",
         .Verify = "لغو",
         .Cancel = "گزارش",
         .Scale = 950});
    // The buttons are swapped on purpose of the labels: Verify backs out and Cancel carries the
    // report. The game is removed only when UserReport returns true, so a failed report leaves it
    // listed.
    if (answer.Click == DialogAnswer::Cancel && co_await DailyPasswordManager::Core->UserReport(code, true))
        DeleteList(code);
}

Task<> FriendsManager::OnDelete(QString name, QString code)
{
    // As in OnReport, Verify means no and Cancel deletes. Both texts go to arg in one call, so a
    // "%2" inside the name is not taken for the place of the code.
    const InputBox answer =
        co_await MessageManager::Ask({.Farsi = true,
                                      .Title = "تایید حذف",
                                      .LightText = "این چالـش از فهرست حذف شود؟",
                                      .DarkText = QString("چالش %1 با کد %2").arg(Escape(name), Escape(code)),
                                      .Verify = "نـه",
                                      .Cancel = "حـذف",
                                      .Scale = 1000});
    if (answer.Click == DialogAnswer::Cancel)
        DeleteList(code);
}

Task<> FriendsManager::DeleteList(QString code)
{
    Hold curtain = GameLoading::Raise();
    const bool removed = DailyPasswordManager::Delete(code);
    co_await Delay(100ms);
    // Released before Setup raises a curtain of its own and before the closing dialog appears.
    curtain.Release();

    if (removed) {
        co_await Delay(100ms);
        // Not awaited, so the result is shown while the list is being rebuilt. A failed deletion
        // skips the rebuild.
        Setup();
        DailyPasswordManager::SendEvent("FRIENDS_LIST_DELETE");
    }
    MessageManager::Dialog({.Farsi = true,
                            .Title = "فهرست بازی\u200Cها",
                            .LightText = removed ? "بازی حذف شد!" : "امکان حذف وجود ندارد",
                            .Verify = "بستن",
                            .Scale = 800});
}

} // namespace NewGame::DailyGame::Password
