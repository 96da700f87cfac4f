/*
 * Runs the level page: it collects a fresh win, finishes a picture whose chests are still waiting,
 * and starts the next level. OnStart loads and migrates the campaign, then CheckPuzzle waits for
 * the page to be in view and picks a path from WinFlags. A win goes through LevelCollect to
 * LevelUnlock, which shows the new level; StartGame clears the win flags before it leaves the
 * page.
 */
#include "meta/level_page/game_puzzle.h"

#include "core/hub/app_bookkeeping.h"
#include "core/ports/menu_port.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "meta/level_page/campaign_migration.h"
#include "meta/menu/menu_manager.h"
#include "meta/settings/game_settings.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "play/currency/balances.h"
#include "play/currency/currency_center.h"
#include "ui/back_key/escape_manager.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

#include <QScopedValueRollback>

using namespace Platform;
using NewGame::DailyGame::GameMode;
namespace Store = GameCenter::Store;

namespace {

constexpr auto CompletedVoiceKey = "CompletedVoice";
constexpr int DEFAULT_COLLECT_RINGS = 15;

struct SpinCounts {
    int Normals = 0;
    int Golds = 0;

    JSON_RECORD(SpinCounts, Normals, Golds)
};

} // namespace

void GamePuzzle::OnStart()
{
    Core = this;
    connect(Balances::Instance(), &Balances::Changed, this, &GamePuzzle::SetRings);
    LevelScript::Load();
    // Needs the loaded campaign, and comes before CheckPuzzle so that the page shows the corrected
    // level.
    Log::Guarded(FixedLevels);
    CheckPuzzle();
    if (GameSettings::Core)
        GameSettings::Core->RestartGameLevel(false);
}

Task<> GamePuzzle::CheckPuzzle()
{
    // The daily modes' pages are of the same type, and a win must not be collected unseen behind one.
    co_await WaitUntil(
        [] { return MenuState::PageType == MenuType::Level && GameCenter::GameMode == GameMode::Normal; });
    Picture()->InitPuzzle();
    ChestSystem()->InitKeys();

    const LevelStore& campaign = LevelScript::Get();
    // The flag is cleared as it is read, so a win is collected once.
    if (std::exchange(WinFlags::VictoryLevel, false)) {
        // The campaign already stands on the next level, so the page shows the one just won until
        // LevelUnlock changes the number.
        SetLevel(campaign.Current - 1);
        // Not awaited, so the rings below are set without waiting for the animation.
        LevelCollect();
    } else {
        SetLevel(campaign.Current);
        ShowButton(
            QString("فصل XXXX\nبه\u200Cزودی آماده می\u200Cشه!").replace("XXXX", QString::number(campaign.Chapter)));
        if (WinFlags::PictureChests > 0)
            ResumePicture();
    }
    SetRings();
}

Task<> GamePuzzle::LevelCollect()
{
    // The flag holds until this coroutine ends, LevelUnlock included, and then returns to its
    // former value, also on an early end.
    const QScopedValueRollback collecting(WinFlags::VictoryPause, true);
    Hold clicks = MessageManager::BlockClicks();
    Hold backKey = EscapeManager::Pause();
    SetIsCollecting(true);

    co_await Delay(500ms);
    emit collectStartup();
    ChestSystem()->CollectKey();
    co_await Delay(400ms);

    const bool completesPicture = co_await Picture()->CollectPuzzle();
    // The count is started here but awaited only when a picture is to be finished; otherwise it
    // runs on alongside LevelUnlock.
    const Task<> counting = Picture()->CountPiece();
    if (completesPicture || WinFlags::PictureChests > 0) {
        co_await counting;
        // Input is given back before the picture is finished, which may take the player's own
        // taps. Without a picture, the blocks stay through LevelUnlock.
        clicks.Release();
        backKey.Release();
        co_await Picture()->FinishPicture();
    }
    co_await LevelUnlock();
}

Task<> GamePuzzle::ResumePicture()
{
    const QScopedValueRollback collecting(WinFlags::VictoryPause, true);
    MenuManager::PlayMenuTop("Hide");
    co_await Picture()->FinishPicture();
}

// Refreshes the button first and changes the level number 200 ms after the unlocked signal, so
// that the page's animation can start on the old number.
Task<> GamePuzzle::LevelUnlock()
{
    co_await Delay(500ms);
    GameSound::PlaySFX(UnlockSound());
    const int level = LevelScript::Get().Current;
    ShowButton(QString("مراحل XXXX به بعد در حال طراحی شدن هستند").replace("XXXX", QString::number(level)));
    emit unlocked();

    co_await Delay(200ms);
    SetLevel(level);
    SetIsCollecting(false);
    SetRings();
    MenuManager::PlayMenuTop("Show");
}

// The text is used only when no levels are left. Otherwise the voice mark is deleted, so that
// finishing a later batch of levels is celebrated again.
void GamePuzzle::ShowButton(const QString& completedLevel)
{
    SetIsCompleted(LevelScript::Get().CompletedLevels());
    if (!IsCompleted()) {
        Store::DeleteKey(CompletedVoiceKey);
        return;
    }
    SetCompletedText("مراحل جدید به\u200Cزودی...");
    SetCompletedLevel(completedLevel);
    GameCompleted();
}

void GamePuzzle::SetLevel(int level)
{
    // Zero or less clears the label, as when CheckPuzzle passes Current - 1 with Current at 1.
    SetLevelNumber(level > 0 ? "مرحله " + QString::number(level) : QString());
}

void GamePuzzle::SetRings()
{
    SetRingNumber(GameCenter::Rings);
}

Task<> GamePuzzle::StartGame()
{
    // A busy menu ends the call before the update check is even started.
    if (MenuManager::IsBusy() || co_await MenuManager::ReadyUpdate())
        co_return;
    if (LevelScript::Get().CompletedLevels()) {
        MessageManager::Print("مراحل جدید در حال طراحی می\u200Cباشند", 3s);
        co_return;
    }
    Store::DeleteKey(CompletedVoiceKey);
    // Flags left from an earlier win would otherwise make CheckPuzzle collect it again on return.
    WinFlags::VictoryLevel = WinFlags::VictoryChapter = false;
    GameCenter::GameMode = GameMode::Normal;
    MessageManager::NextPage();
}

// Plays the voice and sends the event once; the saved mark silences later visits until ShowButton
// or StartGame deletes it.
void GamePuzzle::GameCompleted()
{
    const bool isDue = Store::LoadGame(CompletedVoiceKey, 0) == 0;
    Log::Info(QString("CompletedVoice::") + (isDue ? "True" : "False"));
    if (!isDue)
        return;

    // About an even chance between the two sets of voices.
    const bool isGirl = Random::Below(0, 5000) >= 2500;
    Log::Info(QString("IsGirl::") + (isGirl ? "True" : "False"));
    GameSound::PlaySFX(isGirl ? Random::Pick(SoundPlayer::GAME_VICTORY_GRIL)
                              : Random::Pick(SoundPlayer::GAME_VICTORY_MAN));
    Store::SaveGame(CompletedVoiceKey, 1);
    ServerEvents::SendEvents(GA_EventType::Level,
                             Port<PaymentsPort>()->IsPremium() ? "GAME_COMPLETED_PREMIUM" : "GAME_COMPLETED");
}

void GamePuzzle::OnDialogCollect(int dialogId)
{
    Log::Info(QString("[CALL DIALOG ID IS %1]").arg(dialogId));
    // Ids without a case, such as 3, are logged and otherwise ignored.
    switch (dialogId) {
    case 1:
        Game::MyGame::CurrencyCenter::RewardBox({.Rings = DEFAULT_COLLECT_RINGS},
                                                "تبریک\nامانتی عمو زیرزو را گرفتی!", "دریافت",
                                                CurrencyItems::BackgroundVIP);
        break;
    case 2: GameSettings::GameSahreInvite(); break;
    case 4: GameSettings::GameSahreInviteStory(); break;
    default: break;
    }
}

QString GamePuzzle::GetGameData()
{
    // A record that cannot be parsed counts as zero spins of both kinds.
    const auto spins = FromJson<SpinCounts>(Store::LoadGame("Spinner", QString())).value_or(SpinCounts{});
    // The day's text is filled in last, so a percent sign in it cannot be taken for one of the
    // markers.
    const QString summary =
        QString("Video: %1,Share: %2,Coins: %3,Rings: %4,SpinN: %5,SpinG: %6,FreeHint: %7,Days: %8")
            .arg(GameCenter::VideoAds.Get())
            .arg(GameCenter::ShareFriends.Get())
            .arg(GameCenter::Coins.Get())
            .arg(GameCenter::Rings.Get())
            .arg(spins.Normals)
            .arg(spins.Golds)
            .arg(GameCenter::SetHints(CurrencyType::Free))
            .arg(GameCenter::App::GetGameDay().value_or(QString()));
    Log::Info(summary);
    return summary;
}
