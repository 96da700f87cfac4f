/*
 * Runs one round of the word guess on the shared board. Setup normalises the answer and starts
 * loading the word list; a guess then goes from Submit through SubmitPassword, which checks it, to
 * WritePassword, which scores it, has Reveal save and show it, and marks the keys. A saved row
 * enters at WritePassword with isFast true and skips the reveal, the event and the closing
 * VictoryCheck. playerFind_ gathers the letters already judged, and the hints leave them out.
 */
#include "daily/word_guess/round/daily_password_gameplay.h"

#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "core/utility/saturating.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/records/word_list.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"
#include "play/hints/hints.h"
#include "play/store/game_store.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {
namespace {

/// How a verdict is put to the player.
struct Telling {
    Letter::Box Cell;
    LetterKey::Mark Key;
    const char* Sound;
    const char* Meaning;
};

const Telling& TellingOf(SpotType verdict)
{
    // Indexed by the value of SpotType, so the rows must keep the order None, Wrong, Correct.
    static constexpr std::array<Telling, 3> Tellings{{
        {Letter::GuessAbsent, LetterKey::Absent, "sound/GUESS_ABSENT", "در جواب نیست!"},
        {Letter::GuessElsewhere, LetterKey::Elsewhere, "sound/GUESS_NEAR", "در جواب هست ولی جای آن درست نیست!"},
        {Letter::GuessCorrect, LetterKey::Correct, "sound/GUESS_RIGHT", "صحیح و در جای درستی است"},
    }};
    return Tellings[static_cast<int>(verdict)];
}

void Paint(Letter* cell, SpotType verdict)
{
    cell->SetLook(TellingOf(verdict).Cell);
    if (verdict == SpotType::Wrong)
        cell->ConfirmColor();
    else
        cell->SetColor(Qt::white, Qt::black);
}

int SecondsSince(DateTime start)
{
    // A start later than now is counted as 0 seconds below.
    const TimeSpan elapsed = Game::Utility::TimeNow() - start;
    // A start stored under another clock may lie more seconds back than an int holds.
    return Game::Utility::SaturatingCast<int>(std::max(elapsed, TimeSpan()) / 1s);
}

void SendEvent(const QString& name, int row)
{
    ServerEvents::SendEvents(GA_EventType::DailyPassword, name, row);
}

} // namespace

Task<> DailyPasswordGameplay::Setup()
{
    WordCross::Core->NoChanceForEqual = true;
    dayPassword_ = NormaliseReply(DailyPasswordManager::Level.Reply);
    // Kept as a member because SubmitPassword waits for the same task. Without a list the clock
    // and the tutorial do not start, though the answer itself is still accepted as a guess.
    wordList_ = WordList::Load();
    if (co_await wordList_) {
        RunClock();
        ShowFirstTutorial();
    }
}

Task<> DailyPasswordGameplay::RunClock()
{
    // Read once, since a loss clears it.
    const DateTime start = DailyPasswordManager::GetStartDate();
    co_await Delay(1s);
    while (!IsVictory) {
        // Counted from the stored start at each tick, so slow ticks add no error and a resumed
        // round includes the time away.
        SetTimeText(ElapsedText(SecondsSince(start)));
        co_await Delay(1s);
    }
}

Task<> DailyPasswordGameplay::ShowFirstTutorial()
{
    if (DailyPasswordTutorial::BeginTutorial != DailyPasswordTutorial::FirstShown)
        co_return;
    MessageManager::OpenPanel(TutorialStart());
    co_await Delay(500ms);
    DailyPasswordTutorial::BeginTutorial = DailyPasswordTutorial::GameStarted;
}

void DailyPasswordGameplay::Submit()
{
    // These tests guard the button only; LiveWordGuessPort calls SubmitPassword directly.
    if (GameBoard::Core->AcceptsInput() && !Hints::Core->HintLetter)
        SubmitPassword();
}

Task<> DailyPasswordGameplay::SubmitPassword()
{
    // Drops a second submit while the first still waits or reveals. The guard below comes after
    // this return, so a dropped call cannot clear the flag of the running one.
    if (std::exchange(isSubmitting_, true))
        co_return;
    const auto done = qScopeGuard([this] { isSubmitting_ = false; });
    co_await wordList_;

    // Picked after the wait, during which the selected row may have changed.
    BlockLetter* row = GameBoard::Core->Select();
    if (!row->IsFull() || GameBoard::Core->IsVictoryCompleted())
        co_return;
    CurrnentRow = row->Row();

    const QString guess = row->Typed();
    // Only the rows above count: row 2 is compared with rows 0 and 1. Reveal stores their Word
    // normalised, so the guess is normalised for the comparison.
    const auto earlier = std::span(GameBoard::Core->Rows()).first(CurrnentRow);
    if (std::ranges::count(earlier, NormaliseReply(guess), &BlockLetter::Word) > 0) {
        MessageManager::Print("این کلمـه قبلا پیـدا شده!", 2s);
        SendEvent("LEVEL_SUBMIT_ALLREADY", CurrnentRow);
    } else if (guess == dayPassword_ || WordList::Contains(guess)) {
        DisplaySubmit(false);
        co_await WritePassword(row, NormaliseReply(guess), false);
    } else {
        co_await RefuseUnknownWord();
    }
}

Task<> DailyPasswordGameplay::RefuseUnknownWord()
{
    MessageManager::Print("این کلمـه در لغـات بـازی موجود نیست!", 2s);
    GameBoard::Core->BlockWrong(CurrnentRow);
    co_await Delay(200ms);
    SendEvent("LEVEL_SUBMIT_WORD_NOFOUND", CurrnentRow);
}

Task<> DailyPasswordGameplay::WritePassword(BlockLetter* row, QString word, bool isFast)
{
    CurrnentRow = row->Row();
    // Before the reveal, so that a FreeHint during it leaves these letters out.
    AddWord(word);
    const std::vector verdicts = PasswordCheck(dayPassword_, word);
    if (!isFast)
        co_await Reveal(row, word, verdicts);

    // Needed after Reveal too, which returns without painting when the row was already complete.
    for (Letter* cell : row->AnswerCells()) {
        Paint(cell, verdicts.at(cell->Id()));
        cell->PlayEffect("LetterBlock_Wrong", false);
        SelectKey(word[cell->Id()], verdicts[cell->Id()]);
    }

    IsVictory = word == dayPassword_;
    if (IsVictory) {
        VictorySeconds = SecondsSince(DailyPasswordManager::GetStartDate());
        for (BlockLetter* any : GameBoard::Core->Rows())
            any->Completion = true;
    } else if (!isFast) {
        SendEvent("LEVEL_SUBMIT_VERIFY", CurrnentRow);
    }
    // Last, once IsVictory and VictorySeconds are set, which LiveWordGuessPort hands out.
    if (!isFast)
        GameBoard::Core->VictoryCheck(false);
}

Task<> DailyPasswordGameplay::Reveal(BlockLetter* row, QString word, std::vector<SpotType> verdicts)
{
    // The guess is saved before any verdict shows, so that leaving the board cannot take it back.
    row->Word = word;
    for (Letter* cell : row->AnswerCells()) {
        cell->SetWrite(word[cell->Id()]);
        cell->Confirm(false);
    }
    GameStore::Core->SaveAll();
    // A letter hint that fills the row has confirmed it already.
    if (row->Completion)
        co_return;

    // verdicts is a by-value parameter, so the captured reference stays valid in the coroutine
    // frame until Confirm is done.
    co_await row->Confirm([&verdicts](Letter* cell) {
        Paint(cell, verdicts[cell->Id()]);
        GameSound::PlaySFX(TellingOf(verdicts[cell->Id()]).Sound);
    });
}

void DailyPasswordGameplay::HintPopup(int row, int cell) const
{
    if (row >= GameBoard::Core->QuestionId())
        return;
    // Verdicts are not stored; they are worked out again from the word kept in the row.
    const QString& word = GameBoard::Core->Rows().at(row)->Word;
    const SpotType verdict = PasswordCheck(dayPassword_, word).at(cell);
    MessageManager::Print("حرف " + word.mid(cell, 1) + ' ' + TellingOf(verdict).Meaning, 2.25s);
    SendEvent("LEVEL_SELECT_BLOCKS", CurrnentRow);
}

void DailyPasswordGameplay::AddWord(const QString& letters)
{
    // A letter is added once: B followed by the word ABCA gives BAC.
    for (const QChar letter : letters) {
        if (!playerFind_.contains(letter))
            playerFind_ += letter;
    }
}

void DailyPasswordGameplay::SelectKey(QChar letter, SpotType verdict)
{
    if (LetterKey* key = GameBoard::Core->Keys()->Find(letter))
        key->Raise(TellingOf(verdict).Key);
}

} // namespace NewGame::DailyGame::Password
