/*
 * Keeps the chapter picture and its bar of pieces in step with the campaign, and plays the steps
 * by which a won piece is added. The flags in `WinFlags` tell `InitPuzzle` and `CountPieces` to
 * show the state from before the win. `CollectPuzzle` judges completion by the count without the
 * new piece, so it has to run before `CountPiece`. `FinishPicture` then waits for the reward's
 * closing signal, which `OnCreated` connects.
 */
#include "meta/level_page/puzzle_system.h"

#include "meta/level_page/puzzles.h"
#include "meta/menu/menu_manager.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace {

Puzzles LastFinished(const GPuzzles& puzzles)
{
    return puzzles.OfChapter(std::max(LevelScript::Get().Chapter - 1, 1));
}

/// The campaign has already moved past a win, so the count leaves out a piece that has yet to land.
CollectCounter CountPieces(const LevelStore& campaign, bool isPieceDue)
{
    // A won chapter is still shown as its own, one piece short: a chapter of 12 levels gives 11 of
    // 12.
    if (WinFlags::VictoryChapter)
        return {campaign.PreviousLevelsInChapter() - 1, campaign.PreviousLevelsInChapter()};
    // At level 5 four levels are won, which gives 4 pieces, or 3 while the last one is still due.
    return {std::max(campaign.Level - 1, 0) - (isPieceDue ? 1 : 0), campaign.MaxLevelsInChapter};
}

} // namespace

void PuzzleSystem::OnCreated()
{
    connect(PuzzleReward(), &LevelReward::closing, this, &PuzzleSystem::PuzzleRewardClose);
    connect(PuzzleReward(), &LevelReward::credited, this,
            [] { WinFlags::PictureChests = std::max(WinFlags::PictureChests - 1, 0); });
}

void PuzzleSystem::InitPuzzle()
{
    const LevelStore& campaign = LevelScript::Get();
    // While a chapter win is uncollected the bar stays, even if no level is left, since the last
    // piece must still land on it.
    SetLocked(campaign.CompletedLevels() && !WinFlags::VictoryChapter);
    PickupPuzzle(0);

    const GPuzzles puzzles = GetPuzzles();
    const Puzzles finished = LastFinished(puzzles);
    SetPicture(finished.Picture());
    // When a win has moved the campaign from chapter 3 to 4, the page stays on 3 until the win is
    // collected. The next line reads this value back, so the order matters.
    SetChapter(campaign.Chapter - (WinFlags::VictoryChapter || Locked() ? 1 : 0));
    SetPiecePicture(puzzles.OfChapter(Chapter()).Picture());
    // In the first chapter `Picture` is the one being collected, and nothing is finished yet.
    SetFinishedName(Picture() == PiecePicture() || Locked() ? QString() : finished.Name);
}

void PuzzleSystem::PickupPuzzle(int number)
{
    collects_ = CountPieces(LevelScript::Get(), number > 0 || WinFlags::VictoryLevel);
    // The bar is put at the fill from before `Add`, and `FillTo` then runs it to the fill after
    // it.
    SetBar(collects_.Fill());
    SetNumber(collects_.Add(number));
    SetPieceCount(collects_.Max);
    SetPieces(collects_.Current);
    FillTo(collects_.Fill(), 1);
}

Task<bool> PuzzleSystem::CollectPuzzle()
{
    co_await Collect(-405);
    // True when only the piece now landing is missing: 11 of 12 completes the picture, 10 of 12
    // does not.
    const bool completes = collects_.Max - collects_.Current < 2;
    Platform::Log::Info(QString("PuzzleCompleted: ") + (completes ? "True" : "False"));
    co_return completes;
}

Task<> PuzzleSystem::CountPiece()
{
    co_await Delay(100ms);
    Root()->Play("LetterBlock_Confirm");
    MenuManager::PlayMenuTop("Hide");
    co_await Delay(100ms);
    PickupPuzzle(1);
    emit pieceAdded();
    GameSound::PlaySFX(CounterSound());
    co_await Delay(500ms);
}

Task<> PuzzleSystem::FinishPicture()
{
    SetPuzzleNameText(LastFinished(GetPuzzles()).Name);
    SetCompletedEvent(true);
    isRewardWaiting_ = true;
    // Cleared before the wait, or the closing of an earlier reward would end it at once.
    puzzlePickReward_ = false;
    co_await WaitUntil([this] { return puzzlePickReward_; });

    co_await Delay(500ms);
    SetCompletedEvent(false);
    emit nextPuzzleEvent();
    co_await Delay(500ms);
    // `InitPuzzle` reads these flags, and would show the finished chapter again if they were still
    // set.
    WinFlags::VictoryLevel = WinFlags::VictoryChapter = false;
    InitPuzzle();
    co_await Delay(700ms);
}

void PuzzleSystem::CollectRewardPuzzle()
{
    // The button outlasts the chest screen by a moment, and must not open a second chest.
    if (!std::exchange(isRewardWaiting_, false))
        return;
    PuzzleReward()->Startup([](bool) { Platform::Log::Info("OpenBoxesPuzzleReward"); });
    MessageManager::OpenPanel(PuzzleReward());
}
