/*
 * Runs the story level's tutorials as one chain of waits started by Setup. A guided row or a
 * lesson comes first and holds the chain until it is closed; then three tips start side by side,
 * each with its own condition to wait for. What was shown is kept in storage: the last tutorial
 * level under one key, and a flag for each tip. Before opening, a tip looks at some of the other
 * tips' panels and gives way or waits.
 */
#include "play/tutorials/game_tutorials.h"

#include "core/hub/game_center.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/campaign/level_script.h"
#include "play/content/word_cross.h"
#include "play/hints/free_hint.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"

namespace {

constexpr auto LastTutorialKey = "Turorial";
constexpr auto RestartTipKey = "RestartLevelTurorial";
constexpr auto AskFriendsTipKey = "AskFriendsTurorial";
constexpr auto VideoTipKey = "VideoTurorial";

bool WasShown(const char* tipKey)
{
    return GameCenter::Store::LoadGame(tipKey, -1) > 0;
}

void ShowTip(QQuickItem* panel, const char* key)
{
    PanelFades::Show(panel);
    GameCenter::Store::SaveGame(key, 1);
}

Platform::FrameWait UntilWrongs(const TutorialRow* tutorial)
{
    return WaitUntil([tutorial] { return GameBoard::Core->WRONG_TYPING >= tutorial->Wrongs(); });
}

} // namespace

bool GameTutorials::IsTutorialRestartLevel()
{
    return WasShown(RestartTipKey);
}

bool GameTutorials::IsTutorialAskFriends()
{
    return WasShown(AskFriendsTipKey);
}

bool GameTutorials::IsTutorialVideo()
{
    return WasShown(VideoTipKey);
}

bool GameTutorials::Load(int level)
{
    return GameCenter::Store::LoadGame(LastTutorialKey, 0) >= level;
}

void GameTutorials::Save() const
{
    GameCenter::Store::SaveGame(LastTutorialKey, level_);
}

void GameTutorials::Open(TutorialRow* tutorial)
{
    SetIsTutorial(true);
    MessageManager::OpenPanel(tutorial);
}

void GameTutorials::Close(QQuickItem* panel)
{
    SetIsTutorial(false);
    NormalClose(panel);
}

void GameTutorials::NormalClose(QQuickItem* panel)
{
    MessageManager::ClosePanel(panel);
}

Task<> GameTutorials::Setup()
{
    co_await Delay(100ms);
    if (GameCenter::GameMode != NewGame::DailyGame::GameMode::Normal)
        co_return;
    level_ = LevelScript::Get().Current;
    // A level at or below the last saved one skips the tips too: after a lesson in level 7,
    // replaying level 5 shows nothing here.
    if (Load(level_))
        co_return;
    co_await WaitUntil([] { return GameBoard::Core->BoardLoaded(); });

    if (tutorials_.front()->Level() >= level_) {
        // A resumed level may be past its first row.
        if (!GameBoard::Core->Rows().front()->Completion)
            co_await SetupFirstTutarial();
        // Written after the guided row, so leaving halfway brings it back next time.
        Save();
    } else if (const auto lesson = std::ranges::find(tutorials_, level_, &TutorialRow::Level);
               lesson != tutorials_.end()) {
        co_await UntilWrongs(*lesson);
        Open(*lesson);
        // A lesson counts as done once it is open, before the player closes it.
        Save();
        co_await WaitUntil([this] { return !IsTutorial(); });
    }

    RestartLevel();
    VideoAds();
    AskFriends();
}

Task<> GameTutorials::SetupFirstTutarial()
{
    const BlockLetter* row = GameBoard::Core->Rows().front();
    SetBlocks(static_cast<int>(row->Word.size()));
    Open(tutorials_.front());
    Keys()->Init(WordCross::Keys());

    for (const Letter* cell : row->AnswerCells()) {
        // Without a key for the letter the guide cannot go on, so it stops and closes.
        const LetterKey* wanted = Keys()->Find(cell->Write());
        if (!wanted)
            break;
        for (LetterKey* key : Keys()->Key())
            key->AllSetup(key != wanted);

        const auto isTyped = [cell] { return !cell->Empty(); };
        Hand()->setVisible(false);
        // Gives the player up to 1.2 seconds to find the first letter before the hand points at
        // it; for later letters the hand comes at once.
        if (cell->Id() == 0)
            co_await WaitUntil(isTyped, 1200ms);
        SetCentre(Hand(), CentreOf(wanted));
        Hand()->setVisible(true);
        co_await WaitUntil(isTyped);
        SetBlockText(BlockText() + cell->Write());
    }
    Close(tutorials_.front());
}

Task<> GameTutorials::RestartLevel()
{
    if (IsTutorialRestartLevel() || level_ < RestartLevelTutorial()->Level())
        co_return;
    co_await UntilWrongs(RestartLevelTutorial());
    co_await GameDelay(1s);
    // If another tip is in the way, this one is not marked as shown and can come up in a later
    // level.
    if (!AskFriendsTutorial()->isVisible() && !IsVideoTipShowing())
        ShowTip(RestartLevelTutorial(), RestartTipKey);
}

Task<> GameTutorials::AskFriends()
{
    if (IsTutorialAskFriends() || level_ < AskFriendsTutorial()->Level())
        co_return;
    co_await UntilWrongs(AskFriendsTutorial());
    co_await GameDelay(0.75s);
    if (!IsVideoTipShowing())
        ShowTip(AskFriendsTutorial(), AskFriendsTipKey);
}

Task<> GameTutorials::VideoAds()
{
    // RestartLevel was started just before but still has a delay to sit out, so a tip it shows now
    // counts here only from a later Setup.
    if (IsTutorialVideo() || !IsTutorialRestartLevel())
        co_return;
    co_await WaitUntil([] { return FreeHint::Core->IsShow(); });
    co_await GameDelay(0.75s);
    // Unlike the other two, this tip waits for a visible panel to close instead of giving up.
    co_await WaitUntil([this] { return !AskFriendsTutorial()->isVisible(); });
    ShowTip(VideoTutorial(), VideoTipKey);
}
