#include "sound/instruments.h"

#include "sound/filters.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

/// One of the ways in which a struck body vibrates.
struct Partial {
    double Ratio;
    double Gain;
    double Decay; ///< Seconds to fall to 1/e.
};

Clip Strike(double hertz, const std::vector<Partial>& partials)
{
    constexpr double HighestHertz = 11000;
    constexpr double DecaysUntilSilent = 7;

    Clip note;
    for (const auto [ratio, gain, decay] : partials) {
        if (hertz * ratio > HighestHertz)
            continue;
        // A shrinking, turning phasor: one multiplication a sample in place of a sine and an exponential.
        const auto step = std::polar(std::exp(-1 / (decay * SampleRate)), Turn * hertz * ratio / SampleRate);
        std::complex<double> phasor = gain;
        note.Mix(Clip::From(decay * DecaysUntilSilent, [&](double) { return (phasor *= step).imag(); }));
    }
    return note.Fade(0.0015, 0.005);
}

/// Rises from 0 to 1 and falls back as `progress` goes from 0 to 1.
double Swell(double progress)
{
    return std::pow(std::sin(std::numbers::pi * progress), 2);
}

Clip Slide(double from, double to, double seconds)
{
    double phase = 0;
    return Clip::From(seconds, [&](double time) {
        const double progress = time / seconds;
        phase += Turn * from * std::pow(to / from, progress) / SampleRate;
        return 0.7 * Swell(std::sqrt(progress)) * (std::sin(phase) + 0.12 * std::sin(2 * phase));
    });
}

Clip Whoosh(double from, double to, double seconds)
{
    Noise noise;
    BandPass first(2.5);
    BandPass second(1.5);
    Clip air = Clip::From(seconds, [&](double time) {
        const double progress = time / seconds;
        const double centre = from * std::pow(to / from, progress);
        return Swell(progress) * second(first(noise(), centre), centre);
    });
    return air.Normalise(0.8);
}

} // namespace

Clip Santur(double hertz, double /*held*/)
{
    // Each note is a course of strings, never quite in tune with each other: that is the shimmer.
    std::vector<Partial> partials;
    for (const double string : {0.9991, 1.0012})
        for (int harmonic = 1; harmonic <= 9; ++harmonic) {
            const double stiffness = 1 + 0.0002 * harmonic * harmonic;
            const double hammer = std::sin(std::numbers::pi * harmonic / 7.5);
            partials.push_back({harmonic * string * stiffness, 0.55 * hammer / std::pow(harmonic, 1.45),
                                0.5 / std::pow(harmonic, 0.65)});
        }
    return Strike(hertz, partials);
}

Clip Pluck(double hertz, double /*held*/)
{
    return Strike(hertz, {{1, 0.6, 0.11}, {2, 0.3, 0.07}, {3, 0.16, 0.045}, {4, 0.07, 0.03}, {5, 0.03, 0.02}});
}

Clip Bell(double hertz, double /*held*/)
{
    return Strike(hertz,
                  {{1, 0.5, 0.55}, {1.003, 0.2, 0.5}, {2.01, 0.2, 0.3}, {2.76, 0.16, 0.2}, {5.4, 0.06, 0.08}});
}

Clip Chime(double hertz, double /*held*/)
{
    return Strike(hertz, {{1, 0.8, 0.16}, {3, 0.1, 0.06}, {4.2, 0.05, 0.025}});
}

Clip Coin(double hertz, double /*held*/)
{
    return Strike(hertz, {{1, 0.5, 0.07}, {1.51, 0.25, 0.05}, {2.32, 0.18, 0.035}, {3.43, 0.08, 0.02}});
}

Clip Wood(double hertz, double /*held*/)
{
    return Strike(hertz, {{1, 0.85, 0.045}, {3.93, 0.18, 0.012}, {9.2, 0.04, 0.004}});
}

Clip Tick(double hertz, double /*held*/)
{
    return Strike(hertz, {{1, 0.7, 0.009}, {1.83, 0.4, 0.006}, {3.1, 0.25, 0.003}});
}

Clip Drum(double hertz, double /*held*/)
{
    // A struck skin is tighter, and so higher, for the first moment.
    double phase = 0;
    Clip skin = Clip::From(0.6, [&](double time) {
        phase += Turn * hertz * (1 + 0.5 * std::exp(-time / 0.02)) / SampleRate;
        return 0.75 * std::sin(phase) * std::exp(-time / 0.085);
    });
    return skin.Mix(Strike(hertz, {{1.59, 0.22, 0.05}, {2.14, 0.16, 0.035}, {3.6, 0.1, 0.02}})).Fade(0.002, 0.05);
}

Clip Clap(double hertz, double /*held*/)
{
    Noise noise;
    BandPass palm(1.8);
    Clip clap = Clip::From(0.12, [&](double time) { return palm(noise(), hertz) * std::exp(-time / 0.016); });
    return clap.Fade(0.001, 0.01).Normalise(0.8);
}

Clip Ney(double hertz, double held)
{
    constexpr double Release = 0.12;
    Noise noise;
    BandPass breath(9);
    double phase = 0;
    Clip note = Clip::From(held + Release, [&](double time) {
        const double vibrato = 0.006 * std::min(time / 0.6, 1.0) * std::sin(Turn * 5.2 * time);
        phase += Turn * hertz * (1 + vibrato) / SampleRate;
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        return 0.45 * tone + 0.5 * breath(noise(), 2 * hertz);
    });
    return note.Fade(std::min(0.09, held / 2), Release + held / 3);
}

Clip Drone(double hertz, double held)
{
    // Twice as long as it is held, so that one note swells while the last one fades.
    const double seconds = 2 * held;
    return Clip::From(seconds, [&](double time) {
        const double phase = Turn * hertz * time;
        return Swell(time / seconds) * (0.6 * std::sin(phase) + 0.25 * std::sin(2.002 * phase));
    });
}

Clip SlideUp(double hertz, double held)
{
    return Slide(hertz, 2 * hertz, held);
}

Clip SlideDown(double hertz, double held)
{
    return Slide(hertz, hertz / 1.5, held);
}

Clip WhooshUp(double hertz, double held)
{
    return Whoosh(hertz, 4 * hertz, held);
}

Clip WhooshDown(double hertz, double held)
{
    return Whoosh(hertz, hertz / 4, held);
}

} // namespace Synth
