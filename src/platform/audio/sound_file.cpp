/*
 * Reads sound through libsndfile from a Qt device, so files on disk and bytes in memory take one
 * path. Open joins the two by callbacks and checks the header, from which Length works out the
 * duration, while Decode goes on to read 16-bit samples. The device must outlive the handle.
 */
#include "platform/audio/sound_file.h"

#include <sndfile.h>

#include <array>

namespace Platform::SoundFile {
namespace {

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

QIODevice& DeviceOf(void* file)
{
    return *static_cast<QIODevice*>(file);
}

sf_count_t Seek(sf_count_t offset, int whence, void* file)
{
    QIODevice& device = DeviceOf(file);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? device.pos() : device.size();
    // Stops at either end: in a file of 100 bytes, 40 on from 90 lands on 100.
    device.seek(std::clamp<qint64>(origin + offset, 0, device.size()));
    return device.pos();
}

Handle Open(QIODevice& file, SF_INFO& info)
{
    static SF_VIRTUAL_IO io{
        .get_filelen = [](void* source) -> sf_count_t { return DeviceOf(source).size(); },
        .seek = Seek,
        .read = [](void* into, sf_count_t count, void* source) -> sf_count_t {
            return DeviceOf(source).read(static_cast<char*>(into), count);
        },
        .write = nullptr,
        .tell = [](void* source) -> sf_count_t { return DeviceOf(source).pos(); },
    };
    Handle handle(file.isOpen() || file.open(QIODevice::ReadOnly) ? sf_open_virtual(&io, SFM_READ, &info, &file)
                                                                  : nullptr,
                  sf_close);
    // The rate is a divisor in Length, so zero must not get through.
    if (info.channels > 2 || info.samplerate <= 0)
        handle.reset();
    return handle;
}

} // namespace

Seconds Length(QIODevice& file)
{
    SF_INFO info{};
    // A frame holds one sample for each channel, so 88200 frames at 44100 last 2 s in stereo too.
    return Open(file, info) ? Seconds(static_cast<double>(info.frames) / info.samplerate) : Seconds();
}

Samples Decode(QIODevice& file)
{
    SF_INFO info{};
    const Handle handle = Open(file, info);
    if (!handle)
        return {};

    // In pieces, since the header of a downloaded file may claim any length.
    Samples samples{.Interleaved = {}, .Channels = info.channels, .Rate = info.samplerate};
    std::array<qint16, 8192> piece{};
    // The count is in samples, not frames, and 0 ends the loop. The piece's even size holds whole
    // stereo frames.
    while (const sf_count_t count = sf_read_short(handle.get(), piece.data(), piece.size()))
        samples.Interleaved.insert(samples.Interleaved.end(), piece.begin(), piece.begin() + count);
    return samples;
}

} // namespace Platform::SoundFile
