/*
 * Hands slow file work to a worker. A PNG is encoded and written there entirely, while for a sound
 * only the read is, and the clip is made after the wait.
 */
#include "core/security/media_files.h"

#include "core/security/device_files.h"
#include "platform/data/files.h"
#include "platform/device/log.h"
#include "platform/time/worker.h"

namespace Game::Utility::Security {

Task<> WritePngAsync(QString path, QImage picture)
{
    // The closure owns path and picture, so neither depends on the caller's copies.
    return RunWorker([path = std::move(path), picture = std::move(picture)] {
        WriteTextureToFile(path, picture, TextureType::PNG);
    });
}

Task<AudioClip> ReadAudioFromFile(QString path)
{
    const auto bytes = co_await RunWorker([path] { return Platform::ReadFile(path, MostFileBytes); });
    AudioClip clip = bytes ? Platform::Clips::Keep(path, *bytes) : AudioClip();
    if (clip.isEmpty())
        Platform::Log::Error(path + " is not a sound");
    co_return clip;
}

} // namespace Game::Utility::Security
