/*
 * Plays a word level through its on-screen controls. Both entry points alternate between waiting
 * for the board to take input and making one move, because a tap during scoring or an animation
 * could be lost. The board and the answers are read directly from the game, but changes go only
 * through taps.
 */
#include "driver/typist.h"

#include "driver/sight.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"
#include "ui/shell/message_manager.h"

namespace {

constexpr Seconds Patience = 15s;
constexpr auto LessonButton = "tutorial.ok";

} // namespace

void Typist::Type(const QString& text)
{
    for (const QChar letter : text) {
        // Checked before each letter, so text that goes on after the winning letter throws, while
        // text that ends with it does not.
        if (!WaitForBoard())
            throw std::runtime_error("The level is over");
        TapKey(letter);
    }
}

void Typist::Solve()
{
    constexpr int MostTaps = 1000;
    for (int taps = 0; WaitForBoard(); ++taps) {
        // Each round makes one move, so this stops a level that takes input but comes no nearer to
        // its end.
        if (taps == MostTaps)
            throw std::runtime_error("The level does not end");
        AdvanceRow();
    }
}

bool Typist::WaitForBoard()
{
    // Settled means that a move can be made or that the level is won. A guess row already marked
    // complete is neither.
    const auto isSettled = [] {
        const GameBoard* board = GameBoard::Core.Get();
        if (!board || !board->AcceptsInput())
            return board && board->IsVictoryCompleted();
        // The hints' watchdog can lift the pause while a guess is being scored.
        return board->IsVictoryCompleted() || !(board->IsWordGuess() && board->Select()->Completion);
    };
    const auto isOffering = [this] {
        return GameBoard::Core && !GameBoard::Core->BoardLoaded() && MessageManager::IsOpen() &&
               Sight(sandbox_.Window()).TapPoint("dialog.close");
    };
    // Only a message that stands before the board has loaded is closed here, and only one; the
    // wait below then starts with its full patience again.
    if (sandbox_.WaitUntil([&] { return isSettled() || isOffering(); }, Patience) && !isSettled())
        hand_.Tap("dialog.close");
    if (!sandbox_.WaitUntil(isSettled, Patience))
        throw std::runtime_error("No level takes input");
    // `isSettled` holds only with a board, so the pointer is valid here.
    return !GameBoard::Core->IsVictoryCompleted();
}

void Typist::TapKey(const QString& name)
{
    // The guided first level lays a keyboard of its own over the real one, and a lesson must be read first.
    const QStringList candidates{"key." + name, "tutorial.key." + name, LessonButton};
    QString control;
    // Leaves the first reachable candidate in `control`, which the loop below taps in the same
    // frame.
    const auto canTap = [&] {
        const Sight sight(sandbox_.Window());
        const auto found = std::ranges::find_if(
            candidates, [&sight](const QString& each) { return sight.TapPoint(each).has_value(); });
        control = found != candidates.end() ? *found : QString();
        return !control.isEmpty();
    };
    // Closing a lesson is not yet the key press, so the search starts again until a real key has
    // been tapped.
    do {
        if (!sandbox_.WaitUntil(canTap, Patience))
            throw std::runtime_error("No tap reaches key." + name.toStdString());
        hand_.Tap(control);
    } while (control == LessonButton);
}

void Typist::AdvanceRow()
{
    const BlockLetter* row = GameBoard::Core->Select();
    if (row->Completion)
        return hand_.Tap("clue.next", Patience);

    const QString answer = WordCross::Core->Reply(row->Row());
    const std::vector hidden = row->PickEmptyLetter();
    // A cell's `Id` is its place in the answer: the cell with `Id` 1 is compared with `answer[1]`.
    const auto isWrong = [&](const Letter* cell) { return !cell->Null() && cell->Type() != answer[cell->Id()]; };
    const auto empty = std::ranges::find_if(hidden, &Letter::Empty);

    // Wrong letters go first, one Backspace for each call; only then is the first empty cell
    // filled. A full and correct row needs submitting when it is a guess.
    if (std::ranges::any_of(hidden, isWrong))
        TapKey("backspace");
    else if (empty != hidden.end())
        TapKey(answer[(*empty)->Id()]);
    else if (GameBoard::Core->IsWordGuess())
        hand_.Tap("guess.submit", Patience);
    else
        TapKey(answer.front()); // A row that other rows filled is compared at the next key.
}
