/*
 * Decides whether the board is won and carries out the end of the level. When VictoryCheck finds
 * all rows complete, it saves and starts Victory, which books the result with the current mode,
 * plays a fanfare and opens the victory panel. The rewards, the closing of the store and the cloud
 * checkpoint are left to a scope guard, so they come when that task ends.
 */
#include "core/cloud/game_cloud.h"
#include "core/hub/game_center.h"
#include "core/ports/menu_port.h"
#include "play/board/game_board.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "play/content/word_cross.h"
#include "play/ports/calendar_port.h"
#include "play/ports/ladder_port.h"
#include "play/ports/piggy_bank_port.h"
#include "play/ports/word_guess_port.h"
#include "play/store/game_store.h"
#include "play/victory/victory_script.h"
#include "ui/sound/game_sound.h"

using NewGame::DailyGame::GameMode;

namespace {

constexpr double FanfareVolume = 0.45;
constexpr int CloudUploadDelaySeconds = 3;

enum class Outcome { Lost, Won, FirstWin };

/// Tells the level's mode that the level is over.
Outcome BookOutcome()
{
    switch (GameCenter::GameMode) {
    case GameMode::DailyGame: return Port<CalendarPort>()->PuzzleVictory() ? Outcome::FirstWin : Outcome::Won;
    case GameMode::DailyPassword: {
        const Port<WordGuessPort> guess;
        if (!guess->IsVictory()) {
            guess->SetLost();
            return Outcome::Lost;
        }
        guess->SetVictory(guess->CurrnentRow(), guess->VictorySeconds());
        return Outcome::Won;
    }
    case GameMode::Normal: break;
    }
    WinFlags::VictoryLevel = true;
    // Advances and stores the campaign record. Only a chapter finished for the first time gives
    // true, so a replayed one adds no chest.
    WinFlags::VictoryChapter = LevelScript::NextLevel();
    if (WinFlags::VictoryChapter)
        ++WinFlags::PictureChests;
    return Outcome::FirstWin;
}

} // namespace

bool GameBoard::AllRowsComplete() const
{
    // all_of is true for an empty list, and a board that does not have all its rows yet could have
    // every present one complete: 3 complete rows of 5 must not win.
    return !rows_.empty() && std::ssize(rows_) == RowCount() &&
           std::ranges::all_of(rows_, &BlockLetter::Completion);
}

// With `simple`, an unfinished board is left as it is, neither saved nor moved on to another
// question.
void GameBoard::VictoryCheck(bool simple)
{
    if (IsVictoryCompleted())
        return;
    WRONG_TYPING = 0;
    if (AllRowsComplete()) {
        // Set before Victory starts, so a further check returns at the top and the level is booked
        // once.
        SetIsVictoryCompleted(true);
        GameStore::Core->SaveAll();
        Victory();
    } else if (!simple) {
        GameStore::Core->SaveAll();
        NextQuestionManage();
    }
}

Task<> GameBoard::Victory()
{
    MenuState::PageType = MenuType::Level;
    if (IsWordGuess())
        co_await Delay(200ms);
    const Outcome outcome = BookOutcome();

    // Owed from here on, even to a player who leaves before the panel opens.
    const auto settle = qScopeGuard([outcome, store = QPointer(GameStore::Core.Get())] {
        if (outcome == Outcome::FirstWin) {
            Port<PiggyBankPort>()->Add();
            Port<LadderPort>()->Add();
        }
        // The store may be destroyed before this guard runs, and the QPointer is null then.
        if (store)
            store->Close();
        Game::Cloud::GameCloud::Instance()->CustomCheckpoint(CloudUploadDelaySeconds);
    });

    if (outcome == Outcome::Lost) {
        GameSound::PlayCustomSFX(SoundPlayer::STARTUP_LEVELS, FanfareVolume);
        co_await Delay(1000ms);
        VictoryScript::Core->Init(true, true, {});
        VictoryScript::Core->SetVictoryBanner(false);
    } else {
        GameSound::PlayCustomSFX(SoundPlayer::VICTORY_LEVEL, FanfareVolume);
        VictoryScript::Core->Voice()->Call(true);
        co_await Delay(1500ms);
        VictoryScript::Core->Init(true, true, WordCross::Core->GetCollect());
    }
}
