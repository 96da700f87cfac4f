/*
 * Turns key presses into letters in the selected row and judges that row once it is full.
 * TypingKeys fills the first empty cell; outside the word guess a full row goes on to
 * ReplyCompare, which either clears it after a short flash or confirms it and hands over to
 * VictoryCheck. ClickPause is raised while the verdict is shown. In the word guess, typing only
 * tells the port whether the row can be submitted.
 */
#include "core/server/server_events.h"
#include "platform/device/port.h"
#include "play/board/game_board.h"
#include "play/content/answers.h"
#include "play/content/word_cross.h"
#include "play/hints/hints.h"
#include "play/ports/word_guess_port.h"
#include "ui/sound/game_sound.h"

namespace {

constexpr Seconds WrongFlash = 200ms;
constexpr int WrongRowsToReport = 8;
constexpr Seconds WrongReportSpacing = 60s;

} // namespace

void GameBoard::TypingKeys(const QString& key)
{
    if (!AcceptsInput() || Select()->Completion)
        return;

    const BlockLetter* row = Select();
    const std::span cells = row->AnswerCells();
    // Empty passes over revealed cells as well as typed ones, so in a row with cell 0 revealed the
    // first key lands in cell 1. On a full row nothing is written.
    const auto cell = std::ranges::find_if(cells, &Letter::Empty);
    if (cell != cells.end())
        (*cell)->SetType(key);
    BlockSelect(QuestionId());

    if (IsWordGuess())
        Port<WordGuessPort>()->DisplaySubmit(row->IsFull());
    else if (row->IsFull())
        ReplyCompare(QuestionId());

    const auto pitch = IsWordGuess() ? row->Typed().size() : cell - cells.begin();
    GameSound::PlayPitch(SoundPlayer::TYPE_KEYS, static_cast<int>(pitch));
}

void GameBoard::Backspace()
{
    if (!AcceptsInput() || Select()->Completion)
        return;

    const std::vector hidden = Select()->PickEmptyLetter();
    // Searched from the back, so the last cell that still holds a letter is the one cleared. When
    // none holds one, only the clearing is left out.
    const auto last = std::find_if_not(hidden.rbegin(), hidden.rend(), std::mem_fn(&Letter::Null));
    if (last != hidden.rend())
        (*last)->Restory();
    BlockSelect(QuestionId());
    GameSound::PlaySFX(SoundPlayer::BACKSPACE);
    if (IsWordGuess())
        Port<WordGuessPort>()->DisplaySubmit(false);
}

Task<> GameBoard::ReplyCompare(int index)
{
    BlockLetter* row = rows_[index];
    const Verdict verdict = Judge(row->Typed(), row->Word);
    if (verdict == Verdict::Half) {
        row->HalfConfirm();
        ServerEvents::SendEvents(GA_EventType::Level, "CONFIRM_HALF", index);
    }
    ClickPause = true;
    // Not awaited, as this task has its own wait of the same length below.
    if (verdict != Verdict::Right)
        BlockWrong(index);
    co_await Delay(WrongFlash);

    if (verdict != Verdict::Right) {
        ClickPause = false;
        row->Restory();
        CountWrongRow(verdict == Verdict::Half);
    } else if (!row->Completion) {
        co_await row->Confirm();
        BlockConfirm(index);
        VictoryCheck(false);
    }
}

void GameBoard::CountWrongRow(bool wasHalfRight)
{
    const Seconds now = Platform::FrameClock::GameTime();
    const bool reportedLately = wrongTime_ && now - *wrongTime_ < WrongReportSpacing;
    // The count goes up first, so half-right rows add to it though they never report. If the
    // eighth wrong row reports, a ninth 20 seconds later stays silent, and one 61 seconds later
    // reports again, unless VictoryCheck has reset the count.
    if (++WRONG_TYPING < WrongRowsToReport || wasHalfRight || reportedLately)
        return;
    wrongTime_ = now;
    ServerEvents::SendEvents(GA_EventType::Level, "WRONG_TYPING", QuestionId());
}

Task<> GameBoard::BlockWrong(int row)
{
    const std::span cells = rows_.at(row)->AnswerCells();
    for (Letter* cell : cells) {
        cell->SetLook(Letter::Wrong);
        cell->PlayEffect("LetterBlock_Wrong", false);
        cell->SetColor(Qt::white, Qt::transparent);
    }
    GameSound::PlaySFX(SoundPlayer::WORD_WRONG);
    co_await Delay(WrongFlash);

    for (Letter* cell : cells) {
        cell->SetLook(Letter::Normal);
        cell->MainColor();
    }
    co_await Delay(50ms);
    // The player may have tapped another row meanwhile.
    BlockSelect(QuestionId());
}

void GameBoard::BlockConfirm(int row)
{
    for (Letter* cell : rows_.at(row)->Words)
        cell->SetLook(Letter::Confirmed);
}

void GameBoard::QuestionCompletion()
{
    ClickPause = true;
    WordCross::Core->QuestionCompletion = Completions();
    GameSound::PlaySFX(SoundPlayer::WORD_SUCCESS);
    Hints::Core->AutoHelp()->AutoHintLoop();
}
