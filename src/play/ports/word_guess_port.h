#pragma once

#include "platform/time/task.h"
#include "play/content/level_records.h"

class BlockLetter;

/// The daily word guess, as the level screen and the menu see it.
class WordGuessPort {
public:
    virtual ~WordGuessPort() = default;

    // The hub.

    /// Fetches the mode's configuration. False, after a dialog that says why, when it cannot be played.
    virtual Task<bool> Content() { co_return false; }
    /// False while the hub is handling the return from a round.
    virtual bool CompletedVictory() const { return true; }

    /// A row for each guess, every one with the day's word as its answer.
    virtual BuildCrossLevel PuzzleContent() const { return {}; }
    virtual QString GameName() const { return {}; }
    /// The clue, which may be empty, and the word as written.
    virtual QString Question() const { return {}; }
    virtual QString Reply() const { return {}; }
    virtual int CalendarLevel() const { return 0; }
    /// Above 0 for a friend's game.
    virtual int GameId() const { return 0; }

    virtual void SetVictory(int /*row*/, int /*seconds*/) {}
    virtual void SetLost() {}

    // The round on the board.

    virtual bool IsVictory() const { return false; }
    virtual int CurrnentRow() const { return 0; }
    virtual int VictorySeconds() const { return 0; }

    virtual void DisplaySubmit(bool /*show*/) {}
    virtual void SubmitPassword() {}
    /// Scores a row; `isFast` replays a stored one without effects.
    virtual void WritePassword(BlockLetter* /*row*/, const QString& /*word*/, bool /*isFast*/) {}
    /// Marks again the keys of a resumed round.
    virtual void FilledKeys(const QString& /*keys*/) {}
    /// Says what the colour of a tapped cell means.
    virtual void HintPopup(int /*row*/, int /*cell*/) {}
    virtual void LetterHint() {}
    virtual void FreeHint() {}
};
