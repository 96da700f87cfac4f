#pragma once

#include "driver/hand.h"

/// Plays the open level by tapping its on-screen keys. Each operation throws when it cannot go on.
class Typist {
public:
    Typist(Sandbox& sandbox, Hand& hand) : sandbox_(sandbox), hand_(hand) {}

    /// Taps the key of each character, waiting for the board to take it.
    void Type(const QString& text);
    /// Types answers until the level's victory begins.
    void Solve();

private:
    /// False when the victory has begun instead.
    bool WaitForBoard();
    void TapKey(const QString& name);
    void AdvanceRow();

    Sandbox& sandbox_;
    Hand& hand_;
};
