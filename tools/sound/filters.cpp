/*
 * Provides repeatable noise, a tunable band-pass and a small reverberation. Reverberate pads the
 * clip with silence, averages six echoes of it, blurs them through three scatterers in turn and
 * mixes the result with the dry sound. Noise and BandPass keep their state between calls, so each
 * stream of samples needs its own filter and must be fed in order.
 */
#include "sound/filters.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Synth {
namespace {

constexpr double TailSeconds = 2;
// In samples; primes, so that the echoes never line up into a tone.
constexpr std::array<std::size_t, 6> WallDelays{1153, 1289, 1409, 1559, 1693, 1847};
constexpr std::array<std::size_t, 3> ScatterDelays{211, 359, 521};

/// The sound bouncing between two walls, duller with each bounce.
Clip Echo(Clip clip, std::size_t delay)
{
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; float& sample : clip.Samples()) {
        float& slot = line[i++ % delay];
        dulled += 0.55F * (slot - dulled);
        slot = sample + 0.82F * dulled;
        sample = dulled;
    }
    return clip;
}

void Scatter(Clip& clip, std::size_t delay)
{
    std::vector<float> line(delay);
    for (std::size_t i = 0; float& sample : clip.Samples()) {
        float& slot = line[i++ % delay];
        const float delayed = slot;
        slot = sample + 0.6F * delayed;
        sample = delayed - 0.6F * slot;
    }
}

} // namespace

double Noise::operator()()
{
    return 2.0 * static_cast<double>(engine_()) / std::minstd_rand::max() - 1;
}

double Noise::Between(double low, double high)
{
    return std::lerp(low, high, ((*this)() + 1) / 2);
}

double BandPass::operator()(double input, double hertz)
{
    const double tuning = 2 * std::sin(std::numbers::pi * hertz / SampleRate);
    low_ += tuning * band_;
    // Uses the low_ just updated above; the order of the two steps is part of the filter.
    band_ += tuning * (input - low_ - damping_ * band_);
    return band_ * damping_;
}

Clip Reverberate(const Clip& dry, double wet)
{
    Clip padded(dry.Seconds() + TailSeconds);
    padded.Mix(dry);

    Clip room;
    for (const std::size_t delay : WallDelays)
        room.Mix(Echo(padded, delay), 0, 1.0 / WallDelays.size());
    for (const std::size_t delay : ScatterDelays)
        Scatter(room, delay);
    return padded.Mix(room, 0, wet);
}

} // namespace Synth
