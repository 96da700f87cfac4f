#pragma once

#include "app/game_session.h"
#include "driver/hand.h"

/// A new installation played on the stepped clock, with the main thread's time taken for every frame.
class CampaignRun {
public:
    explicit CampaignRun(const QString& dataFolder);

    /// Plays on until this level is won and its rewards are collected.
    void PlayThrough(int level);

    /// From a settled menu, opens the next level and goes back to the level page, this many times.
    void RoundTrips(int count);

    /// Of the frames in which a level was being solved: the time that this share of them kept within.
    Seconds PlayFrame(double share) const;
    /// The longest frame from the end of one scene's play to the start of the next one's.
    Seconds LongestStall() const { return longestStall_; }

private:
    void Note(Seconds cost);

    Sandbox sandbox_;
    Hand hand_;
    GameSession game_;
    int levelsWon_ = 0;
    /// How many frames took each number of microseconds; a list of them all would show as growing memory.
    std::map<int, int> playFrames_;
    Seconds longestStall_{};
};
