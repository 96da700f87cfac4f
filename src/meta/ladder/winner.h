#pragma once

#include "platform/data/json.h"

#include <chrono>

namespace Game::MyGame {

/// A position on the winner ladder. Stages count from 0, and grow from 3 levels to 14.
struct Winner {
    /// One more than the levels counted.
    qint64 Elapsed = 0;
    /// The stage, the levels won in it, and the levels that it needs.
    int Id = 0;
    qint64 Current = 0;
    qint64 Max = 3;
    /// How many stages have been filled. No walk lowers it.
    int Reward = 0;

    /// Walks the stages. A stage that is exactly full is stayed on when `isNormal`, and otherwise left for the
    /// next.
    void Get(qint64 elapsed, bool isNormal);
    void Add() { Get(Elapsed + 1, true); }
    void Set(qint64 elapsed) { Elapsed = elapsed; }

    /// The time allowed for this stage.
    std::chrono::seconds MaxTime() const;
    /// The longest that any stage allows.
    static std::chrono::seconds LongestTime();
};

struct WinnerStore {
    /// The stage's deadline.
    QString Date;
    /// As in `Winner`; 0 for a fresh ladder.
    qint64 Elapsed = 0;
    /// Above 0, the chest of stage `Reward` - 1 is waiting.
    int Reward = 0;

    /// Nothing for a text that no play could have written: a member missing or of another type, a deadline that is
    /// not a stored moment, a count beyond any play, a chest of a stage not reached.
    static std::optional<WinnerStore> Parse(const QString& text);

    JSON_RECORD(WinnerStore, Date, Elapsed, Reward)
};

} // namespace Game::MyGame
