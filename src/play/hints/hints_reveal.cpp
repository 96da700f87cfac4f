/*
 * Finds hidden letters, stores them, reveals them and settles the board afterwards, for paid hints
 * and gifts alike. Cells picked by a finder go through Secure and then RevealByFlight, which also
 * confirms the rows they fill. ResumePlay comes last and gives the board back.
 */
#include "play/board/game_board.h"
#include "play/effects/game_effect.h"
#include "play/hints/hints.h"
#include "play/store/game_store.h"
#include "ui/sound/game_sound.h"

namespace {

constexpr int MostDraws = 200;

} // namespace

Letter* Hints::FindFirstLetter(int row)
{
    const std::vector hidden = GameBoard::Core->Rows().at(row)->PickEmptyLetter();
    return hidden.empty() ? nullptr : hidden.front();
}

Letter* Hints::FindRandomLetter(int row)
{
    const std::vector hidden = GameBoard::Core->Rows().at(row)->PickEmptyLetter();
    return hidden.empty() ? nullptr : Platform::Random::Pick(hidden);
}

std::vector<Letter*> Hints::FindEmptyLetters(int number)
{
    std::vector<Letter*> hidden;
    for (const BlockLetter* row : GameBoard::Core->Rows()) {
        if (!row->Completion)
            std::ranges::copy(row->PickEmptyLetter(), std::back_inserter(hidden));
    }

    std::vector<Letter*> taken;
    // A draw can repeat a cell, which is then dropped. With 3 hidden cells and 5 wanted, every
    // draw after the third hit is a repeat, so the limit of 200 ends the loop and 3 cells come
    // back.
    for (int draw = 0; !hidden.empty() && draw < MostDraws && std::ssize(taken) < number; ++draw) {
        if (Letter* cell = Platform::Random::Pick(hidden); std::ranges::count(taken, cell) == 0)
            taken.push_back(cell);
    }
    return taken;
}

Task<bool> Hints::CheckConfrimAsync(int row)
{
    BlockLetter* block = GameBoard::Core->Rows().at(row);
    if (block->Completion || !block->PickEmptyLetter().empty())
        co_return false;
    co_await block->Confirm();
    GameBoard::Core->BlockConfirm(row);
    co_return true;
}

/// Stores letters before the effect that shows them, so that leaving meanwhile does not lose what was paid for.
void Hints::Secure(std::span<Letter* const> cells)
{
    const GameBoard* board = GameBoard::Core.Get();
    // The word guess's record holds guesses, not answers.
    if (board->IsWordGuess())
        return;
    // All cells are handed over before the single SaveAll, so a batch is written once.
    for (const Letter* cell : cells)
        GameStore::Core->Save(cell->Row(), cell->Id(), cell->Write().front(), board->Rows()[cell->Row()]->Ring);
    GameStore::Core->SaveAll();
}

Task<> Hints::RevealByFlight(std::vector<Letter*> cells, Sprite icon, QPointF from)
{
    std::vector<EffectCell> targets;
    std::ranges::transform(cells, std::back_inserter(targets), &Letter::AsEffectCell);
    // The flights are requested before the cells change and waited for afterwards, so rows are
    // settled only when the flights are over.
    const Task<> flights = GameEffect::Core->EqualHints(targets, icon, from);
    GameSound::PlaySFX(SoundPlayer::HINT_RANDOM_LETTER_FLY);
    for (Letter* cell : cells)
        cell->Confirm(false);
    co_await flights;

    // Two cells of one row give two calls; the second finds the row solved and does nothing.
    for (const Letter* cell : cells)
        co_await CheckConfrimAsync(cell->Row());
}

/// Ends a hint that held the board. Whichever row it finished, a won level has its selected row solved too.
void Hints::ResumePlay()
{
    GameBoard* board = GameBoard::Core.Get();
    board->ClickPause = false;
    if (!board->Select()->Completion) {
        board->BlockSelect(board->QuestionId());
    } else {
        // The check comes first because moving to the next question is right only when the level
        // goes on.
        board->VictoryCheck(true);
        if (!board->IsVictoryCompleted())
            board->NextQuestion();
    }
    GameStore::Core->SaveAll();
}
