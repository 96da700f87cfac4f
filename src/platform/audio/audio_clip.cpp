/*
 * Finds the bytes and lengths of sounds by name. What Keep accepts stays in memory under a
 * generated name, while other names are looked up as resources, whose lengths are measured on
 * first request and remembered.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/sound_file.h"
#include "platform/data/files.h"
#include "platform/data/resources.h"

#include <QBuffer>
#include <QFile>
#include <QHash>

namespace Platform::Clips {
namespace {

QHash<AudioClip, QByteArray> kept;
QHash<AudioClip, Seconds> lengths;

} // namespace

AudioClip Keep(const QString& key, const QByteArray& bytes)
{
    QBuffer file;
    file.setData(bytes);
    const Seconds length = SoundFile::Length(file);
    // Leaves before the tables are touched, so bytes that are no sound leave the key's earlier one
    // in place.
    if (length <= 0s)
        return {};

    // The name changes with the sound, so that nothing plays the old one from a cache.
    const QString prefix = "kept/" + key + '#';
    const AudioClip clip = prefix + QString::number(qHash(bytes));
    const auto isOlder = [&prefix](const auto& entry) { return entry.key().startsWith(prefix); };
    kept.removeIf(isOlder);
    lengths.removeIf(isOlder);
    kept.insert(clip, bytes);
    lengths.insert(clip, length);
    return clip;
}

Seconds Length(const AudioClip& clip)
{
    if (!lengths.contains(clip) && Resources::Exists(clip)) {
        const std::unique_ptr<QFile> file = OpenFile(Resources::FileOf(clip));
        // A file that cannot be opened is remembered as zero and not tried again.
        lengths.insert(clip, file ? SoundFile::Length(*file) : Seconds());
    }
    return lengths.value(clip);
}

std::function<QByteArray()> Reader(const AudioClip& clip)
{
    // The bytes are captured now, so the result reads neither table when another thread calls it.
    if (kept.contains(clip))
        return [bytes = kept.value(clip)] { return bytes; };
    return [file = Resources::FileOf(clip)] { return ReadFile(file, Resources::MostBytes).value_or(QByteArray()); };
}

} // namespace Platform::Clips
