#include "sound/clip.h"

#include <algorithm>
#include <cmath>

namespace Synth {
namespace {

std::size_t SampleCount(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

} // namespace

Clip::Clip(double seconds) : samples_(SampleCount(seconds)) {}

double Clip::Seconds() const
{
    return static_cast<double>(samples_.size()) / SampleRate;
}

float Clip::Peak() const
{
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Clip& Clip::Mix(const Clip& other, double start, double gain)
{
    const std::size_t offset = SampleCount(start);
    samples_.resize(std::max(samples_.size(), offset + other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i)
        samples_[offset + i] += static_cast<float>(gain) * other.samples_[i];
    return *this;
}

Clip& Clip::Normalise(double peak)
{
    if (const float current = Peak(); current > 0)
        for (float& sample : samples_)
            sample *= static_cast<float>(peak) / current;
    return *this;
}

Clip& Clip::Fade(double in, double out)
{
    const auto ramp = [this](auto edge, double seconds) {
        const std::size_t length = std::min(SampleCount(seconds), samples_.size());
        for (std::size_t i = 0; i < length; ++i)
            *edge++ *= static_cast<float>(i) / static_cast<float>(length);
    };
    ramp(samples_.begin(), in);
    ramp(samples_.rbegin(), out);
    return *this;
}

Clip& Clip::Trim()
{
    const float inaudible = Peak() / 300;
    while (!samples_.empty() && std::abs(samples_.back()) < inaudible)
        samples_.pop_back();
    return Fade(0, Seconds() / 10);
}

Clip& Clip::Loop(double seconds)
{
    const std::size_t length = SampleCount(seconds);
    for (std::size_t i = length; i < samples_.size(); ++i)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
    return *this;
}

} // namespace Synth
