#pragma once

#include "sound/instruments.h"

#include <string_view>
#include <vector>

namespace Synth {

/// What one instrument plays.
struct Voice {
    Instrument Play;
    /// One word a step: a pitch ("A4", "F#5", "Bb3", or "Ek4" for the koron, a quarter tone flat), several
    /// joined by "+", "-" to hold the note before, or "." to rest. A "|" only marks a bar for the reader.
    std::string_view Notes;
    double Step = 0.1;
    double Gain = 1;
    double Start = 0;
};

using Score = std::vector<Voice>;

/// Throws std::invalid_argument when `name` is no pitch.
double Hertz(std::string_view name);

Clip Perform(const Score& score);

} // namespace Synth
