#pragma once

#include "core/time/date_time.h"

namespace Game::Utility {

/// How far a trusted clock may step back, and the moments stored under it still be the game's own: a mirror of the
/// time server that ran ahead and is set right, or a clock corrected by hand, moves by minutes or hours, not days.
inline constexpr TimeSpan StepBackMargin = 24h;

/// A stored moment that lies further ahead of the trusted `now` than the longest wait its owner ever sets, and a
/// step back of the clock besides, cannot be the game's own (a clock that once answered far ahead wrote it): it
/// counts as just passed, so that what it guards is due under any comparison with now.
constexpr DateTime OwnMoment(DateTime stored, DateTime now, TimeSpan longestWait)
{
    return stored - now > longestWait + StepBackMargin ? now - TimeSpan(1) : stored;
}

} // namespace Game::Utility
