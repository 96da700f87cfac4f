#pragma once

#include "platform/data/json.h"

/// What the game did to the world outside its window (requests, sounds, analytics, notices), for tests to read.
/// Any thread may write to it.
namespace Platform::Journal {

/// Until this is called nothing is kept.
void Keep();
bool IsKept();

void Record(const QString& kind, const Json& fields);

/// The records since the last call, each an object with its "kind".
Json Take();

} // namespace Platform::Journal
