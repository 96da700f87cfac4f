#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Synth {

inline constexpr int SampleRate = 44100;

/// A stretch of mono sound. Times are in seconds.
class Clip {
public:
    Clip() = default;
    explicit Clip(double seconds);

    /// Builds a clip by asking `wave` for the value at each moment, in order.
    template <typename Wave>
    static Clip From(double seconds, Wave wave)
    {
        Clip clip(seconds);
        for (std::size_t i = 0; i < clip.samples_.size(); ++i)
            clip.samples_[i] = static_cast<float>(wave(static_cast<double>(i) / SampleRate));
        return clip;
    }

    std::span<float> Samples() { return samples_; }
    std::span<const float> Samples() const { return samples_; }
    double Seconds() const;
    float Peak() const;

    /// Adds `other` from `start` on, growing as needed.
    Clip& Mix(const Clip& other, double start = 0, double gain = 1);
    Clip& Normalise(double peak);
    Clip& Fade(double in, double out);
    /// Drops the inaudible end.
    Clip& Trim();
    /// Folds whatever rings on after `seconds` back onto the start, so that the clip repeats seamlessly.
    Clip& Loop(double seconds);

private:
    std::vector<float> samples_;
};

} // namespace Synth
