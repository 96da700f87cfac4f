#pragma once

#include "platform/time/frame_clock.h"

#include <QIODevice>

#include <vector>

/// Reads mono and stereo sound files in the common formats, on any thread.
namespace Platform::SoundFile {

struct Samples {
    std::vector<qint16> Interleaved;
    int Channels = 1;
    int Rate = 0;
};

/// From the header alone; zero when the file is no sound.
Seconds Length(QIODevice& file);
/// No samples when the file is no sound.
Samples Decode(QIODevice& file);

} // namespace Platform::SoundFile
