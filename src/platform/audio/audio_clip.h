#pragma once

#include "platform/time/frame_clock.h"

#include <QByteArray>
#include <QString>

/// Names a sound: a resource path such as "sound/CLICK", or what `Clips::Keep` returned. Empty for none.
using AudioClip = QString;

namespace Platform::Clips {

/// Makes a downloaded sound file available to play; empty when the bytes are no sound. Keeping a key again
/// replaces its sound.
AudioClip Keep(const QString& key, const QByteArray& bytes);

/// Zero when there is no such clip.
Seconds Length(const AudioClip& clip);

/// Gives the clip's encoded bytes. Any thread may call the result.
std::function<QByteArray()> Reader(const AudioClip& clip);

} // namespace Platform::Clips
