#pragma once

#include "sound/clip.h"

#include <random>

namespace Synth {

/// White noise that is the same in every build.
class Noise {
public:
    /// The next value, from -1 to 1.
    double operator()();
    double Between(double low, double high);

private:
    std::minstd_rand engine_; // NOLINT(cert-msc51-cpp): builds must be reproducible
};

/// A band-pass filter whose centre may move from sample to sample.
class BandPass {
public:
    explicit BandPass(double sharpness) : damping_(1 / sharpness) {}
    double operator()(double input, double hertz);

private:
    double damping_;
    double band_ = 0;
    double low_ = 0;
};

/// The clip as heard in a small, soft room; `wet` is the share of the echo.
Clip Reverberate(const Clip& dry, double wet);

} // namespace Synth
