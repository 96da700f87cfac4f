#pragma once

#include "core/time/date_time.h"

/// The device's clock as it stood when first read, moved on by elapsed time alone: changing the system time while
/// the game runs does not move it.
namespace Game::Utility::SteadyClock {

DateTime Now();
DateTime UtcNow();
/// Accepts the time that the device shows now.
void UpdateOffset();

} // namespace Game::Utility::SteadyClock
