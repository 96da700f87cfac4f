#pragma once

/// A disk that refuses writes on cue, so that a test can fail every write of a journey in turn. Every file and
/// store write asks it once; unarmed, it only counts.
namespace Platform::WriteFaults {

/// The `nth` write from now (1 for the next) fails, and with `lasting` every one after it, as on a full disk.
void Arm(int nth, bool lasting);
/// Every flush to the disk (a replaced file's, a store's checkpoint) fails while `refused`, and the writes before
/// it go through, as on a disk that fills between the two. `Disarm` ends it too.
void RefuseFlushes(bool refused);
void Disarm();

/// The writes asked about so far.
int Count();
/// True when this write is to fail.
bool Refuses();
/// True when this flush is to fail. Not counted as a write.
bool RefusesFlush();

} // namespace Platform::WriteFaults
