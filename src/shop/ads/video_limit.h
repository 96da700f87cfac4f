#pragma once

#include "core/time/date_time.h"

namespace Game::Ads {

/// How often rewarded videos may be watched. Its counts and dates stay on the device, under keys that end in `Id`.
struct VideoLimit {
    int Id = 1;
    bool Active = false;
    int NumberOfVideoPlaysPerDay = 0;
    int NumberOfVideoPlaysPerTime = 0; ///< From this video of the day on, each starts a long pause.
    int LongPauseBetweenAds = 0;       ///< Seconds.
    int PauseTimeBetweenAd = 0;        ///< Seconds after a video that starts no long pause.

    /// Makes this the default limit.
    void SetAuto();

    /// Whether a video may play now. Starts a new day's window when the last has ended.
    bool Status() const;
    /// Counts a video that was rewarded.
    void SetLimit() const;
    void DeleteLimit() const;

    /// Seconds left of the short pause, and of the long one.
    int GetTimer() const;
    int GetLongTimer() const;
    DateTime GetLongDate() const;

private:
    /// A moment stored further ahead than its pause reaches counts as now.
    TimeSpan LongestPause() const;
};

} // namespace Game::Ads
