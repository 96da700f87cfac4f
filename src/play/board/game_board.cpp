/*
 * Sets up the level screen for the three game modes. `OnStart` fixes the level's number and title,
 * then starts `BoardInit`, which runs on over many frames. That loads the content, then the saved
 * state, and builds the rows from both, since each row needs its answer and what was stored for
 * it. A saved level gets its chest and selection back, while a fresh one may first offer rings or
 * a chest. `BoardLoaded` is set after this, and input waits for it; the word guess then replays
 * its saved guesses.
 */
#include "play/board/game_board.h"

#include "core/hub/game_center.h"
#include "core/ports/menu_port.h"
#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "platform/scene/items.h"
#include "play/board/board_layout.h"
#include "play/campaign/level_script.h"
#include "play/content/word_cross.h"
#include "play/currency/currency_center.h"
#include "play/effects/game_effect.h"
#include "play/hints/hints.h"
#include "play/ports/calendar_port.h"
#include "play/ports/ladder_port.h"
#include "play/ports/level_menu_port.h"
#include "play/ports/piggy_bank_port.h"
#include "play/ports/word_guess_port.h"
#include "play/store/game_store.h"
#include "ui/shell/message_manager.h"

using Game::Utility::PersianSupport;
using NewGame::DailyGame::GameMode;

namespace {

// Inclusive: level 10 still sets `BestChenceForMaxEqual`, and level 11 does not.
constexpr int LastGenerousLevel = 10;
constexpr int FirstOfferLevel = 26;

MenuPage PageOf(GameMode mode)
{
    // Indexed by the value of `GameMode`, so the entries must keep the order of that enum.
    constexpr std::array Pages{MenuPage::Level, MenuPage::DailyGame_Level, MenuPage::DailyPassword_Level};
    return Pages[static_cast<int>(mode)];
}

} // namespace

void GameBoard::OnCreated()
{
    Core = this;
    GameCenter::LevelPage = PageOf(GameCenter::GameMode);
    MenuState::RunStartup = false;
    SetIsWordGuess(GameCenter::GameMode == GameMode::DailyPassword);
}

void GameBoard::OnStart()
{
    // The server can be absent, which is allowed for here and in `CountTowardsOffer`.
    if (GameCenter::Server)
        GameCenter::Server->InstallFastSetup = true;
    Port<LevelMenuPort>()->OfferRestart();
    // Must come before `BoardInit`, which reads `current_`, and before `LoadContent` asks
    // `LevelScript` for the chapter.
    LoadStores();
    // Not awaited: the lines below run while it stands at its first wait, with no row built yet.
    BoardInit();
    Port<PiggyBankPort>()->OnDisplay(false, true);
    if (!IsWordGuess())
        Port<LadderPort>()->SetTimerUnlock();
}

void GameBoard::LoadStores()
{
    MenuState::PageType = MenuType::Level;
    switch (GameCenter::GameMode) {
    case GameMode::DailyPassword:
        current_ = Port<WordGuessPort>()->CalendarLevel();
        SetTitle(Port<WordGuessPort>()->GameName());
        break;
    case GameMode::DailyGame:
        current_ = Port<CalendarPort>()->CalendarLevel();
        SetTitle(Port<CalendarPort>()->PuzzleContent().Id);
        break;
    case GameMode::Normal:
        current_ = LevelScript::Load().Current;
        SetTitle((PersianSupport() ? "مرحله " : "Level ") + QString::number(current_));
        break;
    }
}

bool GameBoard::LoadContent()
{
    switch (GameCenter::GameMode) {
    case GameMode::DailyPassword: return WordCross::Core->DailyPasswordInit();
    case GameMode::DailyGame: return WordCross::Core->DailyGameInit();
    case GameMode::Normal: break;
    }
    // Passed counting from 0, so level 1 goes in as 0.
    return WordCross::Core->Init(LevelScript::Get().Chapter, LevelScript::Get().Level - 1);
}

Task<> GameBoard::BoardInit()
{
    // No rows are built and `BoardLoaded` is not set, so `AcceptsInput` goes on answering false.
    if (!LoadContent()) {
        SetLoadFailed(true);
        co_return;
    }
    WordCross::Core->BestChenceForMaxEqual = current_ <= LastGenerousLevel;
    Keys()->Init(WordCross::Keys());
    co_await GameDelay(0.25s);

    GameStore::Core->Setup(current_, WordCross::Core->Replies());
    SetRowCount(WordCross::Core->Rows());
    SetLength(WordCross::Core->GetLength());
    // Needs the row count and length set above, from which it works out the cell size.
    GridSettings(1);
    Frame()->SetType(IsWordGuess() ? Length() + 4 : Length());
    // One row at a time, because `GenerateRow` appends to `rows_` and other code takes a row's
    // index there as its number.
    for (int index = 0; index < RowCount(); ++index)
        co_await GenerateRow(index);
    // Saved guesses must be scored before it is known whether they won.
    if (!IsWordGuess())
        VictoryCheck(true);

    if (IsWordGuess()) {
        // The selection comes before the victory check in this mode, as that check waits for
        // `ReplayGuesses`.
        CheckBlockCompleted();
    } else if (GameStore::Core->IsLoad() || !PersianSupport()) {
        // A fresh level in another language than Persian comes this way too, and so gets no offer,
        // rings or new chest.
        RestoreChest();
        CheckBlockCompleted();
    } else {
        co_await StartFreshLevel();
    }
    Frame()->PlayIdle(false);
    SetBoardLoaded(true);
    Hints::Core->AutoHelp()->AutoHintLoop();

    if (IsWordGuess() && GameStore::Core->IsLoad())
        co_await ReplayGuesses();
}

Task<> GameBoard::GenerateRow(int index)
{
    const WordStore& stored = GameStore::Core->Store().Rows[index];
    // A saved guess takes the answer's place as the row's `Word`, which is what `ReplayGuesses`
    // later hands over to be scored.
    const bool holdsGuess = IsWordGuess() && !stored.Word.isEmpty();

    auto* row = Instantiate<BlockLetter>(RowTemplate(), ParentRows(), {{"row", index}});
    co_await row->Init(holdsGuess ? stored.Word : WordCross::Core->Reply(index), Length(),
                       WordCross::Core->Asset(index), stored);
    rows_.push_back(row);

    // A filled row of the word guess is not confirmed here, since it may hold a wrong guess.
    if (row->Completion && !IsWordGuess()) {
        BlockConfirm(index);
        for (Letter* cell : row->Words)
            cell->ConfirmColor();
    }
}

void GameBoard::RestoreChest()
{
    // Only the row is stored, so the cell must be chosen as in `PlaceChest`: the last of the
    // answer. A negative row means no chest, and a cell that is already active does not get it
    // back.
    if (const int row = GameStore::Core->Store().Box; row >= 0) {
        Letter* cell = rows_[row]->AnswerCells().back();
        cell->SetChest(!cell->Active());
    }
}

Task<> GameBoard::StartFreshLevel()
{
    // All or nothing: a player with fewer than `RING_NUMBER` rings brings none.
    int rings = GameCenter::Rings >= Hints::RING_NUMBER ? Hints::RING_NUMBER : 0;
    bool hasChest = false;
    if (CountTowardsOffer()) {
        co_await GameDelay(0.65s);
        // The draw settles on one offer, so a level never gets both a chest and rings from here.
        if (Platform::Random::Below(0, 10000) >= 5000) {
            hasChest = co_await Hints::Core->TakeBoxLetter();
        } else if (co_await Hints::Core->TakeRings()) {
            Game::MyGame::CurrencyCenter::SetCurrency(CurrencyType::Rings, Hints::RING_NUMBER);
            // Added to what the player brought, so the row can be dealt twice `RING_NUMBER`.
            rings += Hints::RING_NUMBER;
        }
    }

    if (RingScript::IsRings(GameCenter::Rings, rings)) {
        co_await GameDelay(0.5s);
        co_await Rings()->Join(rings, true);
    }
    if (hasChest)
        co_await PlaceChest();
    co_await GameStore::Core->SaveAll();
    QuestionSelect(0);
}

/// Counts this fresh level, and answers whether it is the one to offer a video.
bool GameBoard::CountTowardsOffer()
{
    // Static, so the count carries over from one level to the next. It is cleared only when an
    // offer is due: a count that is high enough while the level is below 26 or the server absent
    // is kept until the other conditions hold.
    ++videoAdPopupNumber_;
    const ServerEvents* server = GameCenter::Server.Get();
    const bool isDue = current_ >= FirstOfferLevel && server && server->VideoAdsPopup() &&
                       videoAdPopupNumber_ >= server->VideoAdsOepnPopup();
    if (isDue)
        videoAdPopupNumber_ = 0;
    return isDue;
}

Task<> GameBoard::PlaceChest()
{
    // Half the rows, rounded down, bounds the draw (4 for 9 rows), which keeps the chest in the
    // upper part of the board.
    const int row = Platform::Random::Below(0, RowCount() / 2);
    Letter* cell = rows_[row]->AnswerCells().back();
    cell->SetChest(true);
    GameStore::Core->Box(row);
    // Started before the effect, so that the chest's place does not depend on the effect being
    // watched to its end.
    GameStore::Core->SaveAll();
    co_await GameEffect::Core->PickChest(cell->Chest());
}

Task<> GameBoard::ReplayGuesses()
{
    // Counted first, since replaying the right guess marks every row complete.
    const auto guessed = std::ranges::find(rows_, false, &BlockLetter::Completion) - rows_.begin();
    // With three guesses saved in six rows, `guessed` is 3 and rows 0 to 2 are replayed in the
    // order they were made, a frame apart.
    for (BlockLetter* row : std::span(rows_).first(guessed)) {
        Port<WordGuessPort>()->WritePassword(row, row->Word, true);
        co_await NextFrame();
    }
    Port<WordGuessPort>()->FilledKeys(GameStore::Core->Store().FilledKeys);
    // The check that `BoardInit` skipped for this mode.
    VictoryCheck(true);
}

void GameBoard::GridSettings(double extraRows)
{
    // The enlarged picture takes the foot of the view only for a while: the cells keep their size under it.
    if (!Photo()->IsLarge())
        rowRoom_ = ScrollView()->height();
    SetCellSize(IsWordGuess() ? BoardLayout::WordGuessCellSize(Length(), rowRoom_)
                              : BoardLayout::CellSizeToFit(Length(), RowCount(), rowRoom_));
    SetCellFloat(CellSize() + BoardLayout::RowGap);
    // Extra rows lengthen the scrolled content, so that the last rows can rise above an open
    // picture. `SelectRow` asks for 4 then and for 1 otherwise: 8 rows give 12 or 9.
    SetRowFloat(RowCount() + extraRows);
}

Task<> GameBoard::StartupVictoryCheck()
{
    co_await WaitUntil([this] { return BoardLoaded(); }, 5s);
    co_await Delay(1500ms);
    VictoryCheck(true);
}

void GameBoard::LeaveFailedLevel()
{
    MessageManager::PreviousPage();
}
