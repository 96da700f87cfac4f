#pragma once

/// Which praise comes next: a new player hears them in order, and later runs start anywhere in that order.
struct PraiseOrder {
    int SmartVoiceNumber = 0;
    /// This run has chosen its starting point.
    bool SmartVoiceStartup = false;

    /// One of `trackCount` tracks; `drawn` is the one to take when the order does not say.
    int Next(int trackCount, int drawn);
    void Advance() { ++SmartVoiceNumber; }
};
