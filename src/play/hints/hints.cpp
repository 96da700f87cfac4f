/*
 * Runs the paid hints: letter, erase, blast and word. A hint is paid for only when there is
 * something for it to do, and its effect starts only after the payment. Letters are stored by
 * Secure before their animation; once they are revealed, a filled row is confirmed and the level
 * is checked for its end. The flags HintLetter and blastPause_ last across the waits and keep the
 * same hint from starting twice.
 */
#include "play/hints/hints.h"

#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"
#include "play/effects/game_effect.h"
#include "play/hints/hint_payment.h"
#include "play/ports/word_guess_port.h"
#include "play/store/game_store.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;

namespace {

bool Pay(CurrencyType hint, const QString& event)
{
    return HintPayment::Pay(hint, event, GameBoard::Core->QuestionId());
}

} // namespace

bool Hints::PauseHints()
{
    return !GameBoard::Core->AcceptsInput();
}

// Frees a board that has been held too long. The flag is looked at every 2 seconds and dropped 4
// seconds after it is seen, so a hold that nothing releases lasts between 4 and 6 seconds.
Task<> Hints::WatchPause()
{
    while (true) {
        co_await Delay(2s);
        if (!GameBoard::Core->ClickPause)
            continue;
        co_await Delay(4s);
        // Tests and clears in one step: a hold that ended by itself during the 4 seconds leaves
        // the screen lock alone.
        if (std::exchange(GameBoard::Core->ClickPause, false))
            GameEffect::Core->LockScreen(false);
    }
}

Task<> Hints::CompletedAlarm()
{
    GameSound::PlaySFX(SoundPlayer::WORD_WRONG);
    if (Game::Utility::PersianSupport())
        MessageManager::Print("امکان استفاده از راهنما وجود ندارد", 2s);
    co_await Delay(500ms);
    GameBoard::Core->NextQuestion();
}

void Hints::LetterInit()
{
    if (PauseHints() || HintLetter)
        return;
    if (GameBoard::Core->IsWordGuess())
        Port<WordGuessPort>()->LetterHint();
    else
        BuyLetter(FindFirstLetter(GameBoard::Core->QuestionId()), "LETTER");
}

void Hints::LetterForPassword()
{
    BlockLetter* row = GameBoard::Core->Select();
    // The cells can hold a typed guess, so the answer is written into them before one is revealed.
    // A cell with Id 2 gets the answer's third character.
    row->Word = WordCross::Core->Reply(row->Row());
    for (Letter* cell : row->AnswerCells())
        cell->SetWrite(row->Word[cell->Id()]);
    BuyLetter(FindRandomLetter(row->Row()), "PASSWORD_LETTER");
}

void Hints::BuyLetter(Letter* cell, const QString& event)
{
    // A row with nothing hidden ends here, before Pay, and so costs nothing.
    if (!cell) {
        Log::Info("No Found Empty letters!");
        ServerEvents::SendEvents(GA_EventType::Popup, "NO_EMPTY_LETTER", GameBoard::Core->QuestionId());
        CompletedAlarm();
    } else if (Pay(CurrencyType::Letter, event)) {
        LetterCall(cell);
    }
}

Task<> Hints::LetterCall(Letter* cell)
{
    GameBoard* board = GameBoard::Core.Get();
    // Set before the first wait, so that LetterInit turns further presses away until 300 ms after
    // the row has been dealt with.
    HintLetter = true;
    Secure({&cell, 1});
    co_await GameEffect::Core->HintByHand(cell->AsEffectCell());
    cell->Confirm(false);
    GameSound::PlaySFX(SoundPlayer::HINT_SHOW_LETTER);

    // False leaves the row open: play goes on in it and the state is saved. True means that this
    // letter filled the row, which the word guess submits as a guess and a crossword follows with
    // the victory check.
    if (!co_await CheckConfrimAsync(cell->Row())) {
        board->BlockSelect(board->QuestionId());
        GameStore::Core->SaveAll();
        if (board->IsWordGuess())
            Port<WordGuessPort>()->DisplaySubmit(board->Select()->IsFull());
    } else if (board->IsWordGuess()) {
        Port<WordGuessPort>()->SubmitPassword();
    } else {
        board->VictoryCheck(false);
    }

    co_await Delay(300ms);
    HintLetter = false;
    Log::Info("Use Hint");
}

void Hints::EraseInit()
{
    if (PauseHints())
        return;
    BlockLetter* row = GameBoard::Core->Select();
    if (row->Completion) {
        CompletedAlarm();
        return;
    }
    // The order matters: a row whose keys are already erased is turned away before Pay is reached,
    // so it is not charged twice.
    if (row->UseKeyboardHint || !Pay(CurrencyType::Erase, "ERASE"))
        return;

    GameSound::PlaySFX(SoundPlayer::HINT_EASTER);
    EraseCall(row);
    GameStore::Core->Erase(row->Row());
    GameStore::Core->SaveAll();
}

Task<> Hints::EraseCall(BlockLetter* row)
{
    row->UseKeyboardHint = true;
    Log::Info("Hidden Keys");
    Reactivate(GameEffect::Core->EraserEffect());
    co_await Delay(10ms);
    GameBoard::Core->KeyboardDisplay();
}

Task<> Hints::Blast()
{
    if (PauseHints() || blastPause_)
        co_return;
    // Picked before the payment, so a board without hidden letters costs nothing. With 3 letters
    // left the blast hits at most 3, not 5.
    const std::vector cells = FindEmptyLetters(BLAST_NUMBER);
    if (cells.empty() || !Pay(CurrencyType::Blast, "BLAST"))
        co_return;

    // WatchPause may drop ClickPause during a long effect; blastPause_ still keeps a second blast
    // out until the flight is over.
    blastPause_ = GameBoard::Core->ClickPause = true;
    Secure(cells);
    // The enlarged picture would hide the rows that are hit.
    if (GameBoard::Core->IsPhoto())
        GameBoard::Core->Photo()->Button();
    QQuickItem* charge = GameEffect::Core->BlastEffect();
    Reactivate(HintMore());
    Reactivate(charge);
    GameSound::PlaySFX(SoundPlayer::HINT_SELECT);
    GameSound::PlaySFX(SoundPlayer::HINT_RANDOM_LETTER);
    GameSound::PlaySFX(SoundPlayer::HINT_RANDOM_LETTER_MOVE);
    co_await Delay(1000ms);

    co_await RevealByFlight(cells, BlastIcon(), CentreOf(charge));
    blastPause_ = false;
    ResumePlay();
}

Task<> Hints::Word()
{
    if (PauseHints())
        co_return;
    GameBoard* board = GameBoard::Core.Get();
    BlockLetter* row = board->Select();
    if (row->Completion) {
        CompletedAlarm();
        co_return;
    }
    if (!Pay(CurrencyType::Word, "WORD"))
        co_return;

    const std::span cells = row->AnswerCells();
    Secure(cells);
    GameSound::PlaySFX(SoundPlayer::HINT_SELECT);
    GameEffect::Core->IconEqual(cells.front(), WordIcon(), cells.back());
    // The row is confirmed directly, because CheckConfrimAsync refuses a row that still has hidden
    // cells.
    co_await row->Confirm();
    board->BlockConfirm(row->Row());
    board->VictoryCheck(false);
}
