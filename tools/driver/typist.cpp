#include "driver/typist.h"

#include "driver/sight.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"

namespace {

constexpr Seconds Patience = 15s;

} // namespace

void Typist::Type(const QString& text)
{
    for (const QChar letter : text) {
        if (!WaitForBoard())
            throw std::runtime_error("The level is over");
        TapKey(letter);
    }
}

void Typist::Solve()
{
    constexpr int MostTaps = 1000;
    for (int taps = 0; WaitForBoard(); ++taps) {
        if (taps == MostTaps)
            throw std::runtime_error("The level does not end");
        AdvanceRow();
    }
}

bool Typist::WaitForBoard()
{
    const auto isSettled = [] {
        return GameBoard::Core && (GameBoard::Core->AcceptsInput() || GameBoard::Core->IsVictoryCompleted());
    };
    if (!sandbox_.WaitUntil(isSettled, Patience))
        throw std::runtime_error("No level takes input");
    return !GameBoard::Core->IsVictoryCompleted();
}

void Typist::TapKey(const QString& name)
{
    // The guided first level lays a keyboard of its own over the real one.
    QString key;
    const auto canTap = [&] {
        const Sight sight(sandbox_.Window());
        key = (sight.TapPoint("key." + name) ? "key." : "tutorial.key.") + name;
        return sight.TapPoint(key).has_value();
    };
    if (!sandbox_.WaitUntil(canTap, Patience))
        throw std::runtime_error("No tap reaches key." + name.toStdString());
    hand_.Tap(key);
}

void Typist::AdvanceRow()
{
    const BlockLetter* row = GameBoard::Core->Select();
    if (row->Completion)
        return hand_.Tap("clue.next", Patience);

    const QString answer = WordCross::Core->Reply(row->Row());
    const std::vector hidden = row->PickEmptyLetter();
    const auto isWrong = [&](const Letter* cell) { return !cell->Null() && cell->Type() != answer[cell->Id()]; };
    const auto empty = std::ranges::find_if(hidden, &Letter::Empty);

    if (std::ranges::any_of(hidden, isWrong))
        TapKey("backspace");
    else if (empty != hidden.end())
        TapKey(answer[(*empty)->Id()]);
    else if (GameBoard::Core->IsWordGuess())
        hand_.Tap("guess.submit", Patience);
    else
        TapKey(answer.front()); // A row that other rows filled is compared at the next key.
}
