/*
 * Computes a label's timer from a frame clock. Elapsed time is the clock, or the moment of the
 * pause, minus the start, so nothing adds up from frame to frame and a skipped update loses no
 * time. Update and SplitUpdate store the value, text and end flag that the getters report. Once
 * the flag is set, neither recomputes the time, and nothing here clears it.
 */
#include "core/timers/game_timer.h"

#include "core/time/game_time.h"
#include "platform/device/log.h"

namespace GameTimer {
namespace {

std::chrono::seconds Whole(double seconds)
{
    // Truncates toward zero, so a countdown is over as soon as less than a whole second remains.
    return std::chrono::duration_cast<std::chrono::seconds>(Seconds(seconds));
}

QString PersianText(std::chrono::seconds value)
{
    const qint64 hours = value / 1h % 24;
    const qint64 minutes = value / 1min % 60;
    const qint64 seconds = value / 1s % 60;
    if (value >= 24h)
        return QString("%1 روز و %2 ساعت و %3 دقیقه").arg(value / 24h).arg(hours).arg(minutes);
    if (value >= 1h)
        return QString("%1 ساعت و %2 دقیقه و %3 ثانیه").arg(hours).arg(minutes).arg(seconds);
    if (value >= 1min)
        return QString("%1 دقیقه و %2 ثانیه").arg(minutes).arg(seconds);
    return QString("%1 ثانیه").arg(seconds);
}

} // namespace

Build::Build(int seconds, bool realtime, std::optional<SplitTime> time)
    : totalTime_(seconds), realtime_(realtime), time_(time), startedAt_(Clock())
{}

QString Build::Update(const QString& extraText, bool persian, bool counter)
{
    if (timeout_)
        return result_;

    // Counting is elapsed time minus the total, so a counter built with 0 seconds starts from
    // zero.
    value_ = Whole(extraTime_ + (counter ? Counting() : Remaining()));
    timeout_ = !counter && value_ <= 0s;
    if (timeout_) {
        result_ = persian ? "فرصت تمام شد!" : "00:00";
        return result_;
    }
    result_ = persian ? PersianText(value_) : ClockText(value_);
    return result_ + extraText;
}

QString Build::SplitUpdate()
{
    if (timeout_)
        return result_ = {};

    // Throws std::bad_optional_access for a running timer that was built without a SplitTime.
    SplitTime& split = time_.value();
    // At least one second, since the length is a divisor below.
    const std::chrono::seconds length(std::max(split.Seconds, 1));
    value_ = Whole(extraTime_ + Remaining());
    const std::chrono::seconds left = std::max(value_, 0s);
    // With 3 stretches of 60 s and 130 s left, (180 - 130) / 60 gives 0 finished, and the label
    // shows 130 - 2 * 60 = 10 s.
    split.Current = static_cast<int>((length * split.Max - left) / length);
    timeout_ = value_ <= 0s;
    result_ = timeout_ ? QString() : ClockText(left - (split.Max - split.Current - 1) * length);
    return result_;
}

void Build::PauseTimer(bool isPause)
{
    Platform::Log::Info(QString("Pause ::") + (isPause ? "True" : "False"));
    // Must come before pausedAt_ changes, because Elapsed reads it. Started at 100, paused at 130
    // and resumed at 200, the start moves to 170 and the elapsed time stays 30.
    startedAt_ = Clock() - Elapsed();
    pausedAt_ = isPause ? std::optional(Clock()) : std::nullopt;
}

void Build::RestartTime()
{
    // During a pause the start becomes the pause moment, which makes the elapsed time zero until
    // the timer resumes.
    startedAt_ = pausedAt_.value_or(Clock());
}

QString Build::DaysResult() const
{
    return QString("%1 روز").arg(value_ / 24h);
}

Seconds Build::Clock() const
{
    return realtime_ ? Platform::FrameClock::RealTime() : Platform::FrameClock::GameTime();
}

QString Build::ClockText(std::chrono::seconds value) const
{
    const auto total = static_cast<int>(value.count());
    const QString text = QString::asprintf("%.2d:%.2d", total / 60 % 60, total % 60);
    // A long timer keeps its hours to the end, so that its label does not change width.
    const bool showsHours = value >= 1h || std::chrono::seconds(time_ ? time_->Seconds : totalTime_) > 1h;
    return showsHours ? QString::asprintf("%.2d:", total / 3600) + text : text;
}

int Compare::Remaining(DateTime date)
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast: an int of seconds covers about 68 years, and a date further off
    // gives the limit instead of wrapping.
    return static_cast<int>(
        std::clamp<qint64>((date - Game::Utility::TimeNow()) / 1s, Limits::min(), Limits::max()));
}

} // namespace GameTimer
