#pragma once

/// A disk that refuses writes on cue, so that a test can fail every write of a journey in turn. Every file and
/// store write asks it once; unarmed, it only counts.
namespace Platform::WriteFaults {

/// The `nth` write from now (1 for the next) fails, and with `lasting` every one after it, as on a full disk.
void Arm(int nth, bool lasting);
void Disarm();

/// The writes asked about so far.
int Count();
/// True when this write is to fail.
bool Refuses();

} // namespace Platform::WriteFaults
