#pragma once

#include "platform/time/task.h"
#include "play/content/level_records.h"

/// The calendar of crosswords, as the level screen and the menu see it.
class CalendarPort {
public:
    virtual ~CalendarPort() = default;

    /// Fetches the mode's configuration. False, after a dialog that says why, when it cannot be played.
    virtual Task<bool> Connect() { co_return false; }
    /// False while the calendar is handling the return from one of its levels.
    virtual bool CompletedVictory() const { return true; }

    /// The puzzle that the player opened; its `Id` is the board's title.
    virtual BuildCrossLevel PuzzleContent() const { return {}; }
    virtual std::vector<NewGame::DailyGame::DailyGame::DailyAssets> PuzzleAssets() const { return {}; }
    virtual int CalendarLevel() const { return 0; }

    /// Marks the played day solved. True when it was not solved before.
    virtual bool PuzzleVictory() { return false; }
};
