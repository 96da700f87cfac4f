#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/time/task.h"

#include <QImage>

// Device files that are too slow for a frame. A failure is logged.
namespace Game::Utility::Security {

Task<> WritePngAsync(QString path, QImage picture);
/// Empty when the file is missing or no sound.
Task<AudioClip> ReadAudioFromFile(QString path);

} // namespace Game::Utility::Security
