#pragma once

#include "core/time/date_time.h"

namespace Game::Utility {

/// A stored moment that lies further ahead of the trusted `now` than the longest wait its owner ever sets cannot be
/// the game's own (a clock that once answered far ahead wrote it): it counts as just passed, so that what it guards
/// is due under any comparison with now.
constexpr DateTime OwnMoment(DateTime stored, DateTime now, TimeSpan longestWait)
{
    return stored - now > longestWait ? now - TimeSpan(1) : stored;
}

} // namespace Game::Utility
