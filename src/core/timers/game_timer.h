#pragma once

#include "core/time/date_time.h"

namespace GameTimer {

/// A countdown made of `Max` equal stretches.
struct SplitTime {
    int Seconds = 0;
    int Max = 0;
    int Current = 0; ///< How many have finished.
};

/// A timer that its screen updates every frame.
class Build {
public:
    /// `realtime` runs it on real time rather than game time.
    explicit Build(int seconds, bool realtime = false, std::optional<SplitTime> time = {});

    /// Moves the timer on and gives the text for its label: a clock, or Persian words, then `extraText`.
    /// `counter` counts up, without end.
    QString Update(const QString& extraText = {}, bool persian = false, bool counter = false);
    /// The same for a timer with a `SplitTime`: the time left in the running stretch.
    QString SplitUpdate();

    void AddTimer(int seconds) { extraTime_ += seconds; }
    void PauseTimer(bool isPause);
    /// Starts the count over, unless it has ended.
    void RestartTime();

    /// In seconds, without the extra time.
    double Remaining() const { return totalTime_ - Elapsed().count(); }
    double Counting() const { return -Remaining(); }

    // As of the last update.
    bool Timeout() const { return timeout_; }
    const QString& Result() const { return result_; }
    QString DaysResult() const;
    double GetHours() const { return value_ / 1.0h; }
    const std::optional<SplitTime>& Time() const { return time_; }

private:
    Seconds Clock() const;
    Seconds Elapsed() const { return pausedAt_.value_or(Clock()) - startedAt_; }
    QString ClockText(std::chrono::seconds value) const;

    int totalTime_;
    bool realtime_;
    std::optional<SplitTime> time_;
    Seconds startedAt_;
    std::optional<Seconds> pausedAt_;
    int extraTime_ = 0;
    std::chrono::seconds value_{};
    QString result_;
    bool timeout_ = false;
};

namespace Compare {

/// Whether the date is still ahead, or is now.
constexpr bool Get(DateTime date, DateTime now)
{
    return date >= now;
}

/// Whole seconds from now to the date; negative once it has passed.
int Remaining(DateTime date);

} // namespace Compare
} // namespace GameTimer
