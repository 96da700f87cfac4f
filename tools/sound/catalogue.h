#pragma once

#include "sound/clip.h"

#include <string>
#include <vector>

namespace Synth {

struct Sound {
    /// Below the packed content folder. The extension picks the format.
    std::string Path;
    Clip Audio;
};

std::vector<Sound> Effects();
std::vector<Sound> Music();
std::vector<Sound> ClueSounds();

} // namespace Synth
