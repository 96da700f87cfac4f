#pragma once

#include "sound/clip.h"

namespace Synth {

/// Plays one note. Struck instruments ring as long as they like and ignore `held`.
using Instrument = Clip (*)(double hertz, double held);

// Struck
Clip Santur(double hertz, double held);
Clip Pluck(double hertz, double held);
Clip Bell(double hertz, double held);
Clip Chime(double hertz, double held);
Clip Coin(double hertz, double held);
Clip Wood(double hertz, double held);
Clip Tick(double hertz, double held);
Clip Drum(double hertz, double held);
Clip Clap(double hertz, double held);

// Held
Clip Ney(double hertz, double held);
Clip Drone(double hertz, double held);
Clip SlideUp(double hertz, double held);
Clip SlideDown(double hertz, double held);
Clip WhooshUp(double hertz, double held);
Clip WhooshDown(double hertz, double held);

} // namespace Synth
