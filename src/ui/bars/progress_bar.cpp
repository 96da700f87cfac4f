/*
 * Animates two bars by stepping a published property each frame until it is near its target.
 * SetLinear and SetFilled turn counts into a share, give Approach a reader and a writer for their
 * property, and then write the exact end value themselves, because Approach may stop short.
 * SetValue moves the linear bar at once.
 */
#include "ui/bars/progress_bar.h"

#include "core/hub/game_center.h"
#include "core/utility/text_tools.h"
#include "platform/audio/audio_channel.h"

namespace Game::UI {
namespace {

constexpr double CountsPerSecond = 25;
constexpr double PitchRisePerSecond = 0.75;
constexpr double NearEnough = 0.01;

double StepTowards(double value, double target, double perSecond)
{
    // The step shrinks to the distance left, so it never overshoots. At 1.25 per second a 0.02 s
    // frame moves 0.025, but from 0.99 to 1 only 0.01.
    const double reach = perSecond * Platform::FrameClock::FrameTime().count();
    return value + std::clamp(target - value, -reach, reach);
}

QString PercentText(double share)
{
    // Multiplied as float before the cut to int: 0.29 * 100 in double is just under 29 and would
    // show 28, while float rounds it to 29.
    return QString("<b><size=18>%</size></b>") + QString::number(static_cast<int>(static_cast<float>(share) * 100));
}

} // namespace

void ProgressBar::SetValue(double current, double max)
{
    SetBar(BarOf(ShareOf(current, max)));
}

Task<> ProgressBar::SetLinear(qint64 level, qint64 current, qint64 max, bool reset, bool load)
{
    if (reset)
        SetBar(0);
    SetLevel(QString::number(level));
    const double target = BarOf(ShareOf(static_cast<double>(current), static_cast<double>(max)));

    if (!load) {
        auto show = [this, current, max, count = 0.0](double bar) mutable {
            // The number climbs at its own rate, apart from the bar, so it may still lag when the
            // bar arrives; the last SetProgress corrects it.
            count = StepTowards(count, static_cast<double>(current), CountsPerSecond);
            SetBar(bar);
            SetProgress(Utility::CountText(static_cast<qint64>(count), max));
        };
        co_await Approach([this] { return Bar(); }, target, LinearPace(), show);
        // Comes before the exact values are written, and not at all with load.
        if (current >= max)
            emit filledUp();
    }
    SetBar(target);
    SetProgress(Utility::CountText(current, max));
}

Task<> ProgressBar::SetFilled(QString name, qint64 current, qint64 max)
{
    const auto show = [this](double fill) {
        SetFill(fill);
        SetPercent(PercentText(fill));
    };
    SetName(name);
    SetFill(0);
    const double target = ShareOf(static_cast<double>(current), static_cast<double>(max));
    co_await Approach([this] { return Fill(); }, target, {}, show);
    show(target);
}

double ProgressBar::ShareOf(double current, double max)
{
    if (max <= 0)
        return current > 0 ? 1 : 0;
    // Not capped above: 150 of 100 gives 1.5, which SetFilled shows as 150 percent, while the
    // default BarOf cuts it to 1.
    return std::max(current, 0.0) / max;
}

Task<> ProgressBar::Approach(std::function<double()> value, double target, Pace pace,
                             std::function<void(double)> show)
{
    Platform::AudioChannel sound;
    sound.SetClip(FilledAudio());
    if (GameCenter::Audio::SOUND && !FilledAudio().isEmpty())
        sound.Play();

    for (int frame = 1;; ++frame) {
        sound.SetPitch(sound.Pitch() + PitchRisePerSecond * Platform::FrameClock::FrameTime().count());
        show(StepTowards(value(), target, pace.BarsPerSecond));
        // Tests only from below, so a bar that has to fall takes one step and the caller jumps it
        // to the target. The writer must set what value() reads, or the loop runs to the frame
        // limit.
        if (value() >= target - NearEnough || frame == pace.FrameLimit)
            break;
        co_await NextFrame();
    }
    sound.Stop();
}

} // namespace Game::UI
