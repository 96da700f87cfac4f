#pragma once

/// The weekly winner ladder, as the level screen sees it.
class LadderPort {
public:
    virtual ~LadderPort() = default;

    /// A crossword has been opened.
    virtual void SetTimerUnlock() {}
    /// It has been won for the first time. The level scene may be closing.
    virtual void Add() {}
};
