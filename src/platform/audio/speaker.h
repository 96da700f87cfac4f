#pragma once

#include "platform/audio/audio_clip.h"

#include <QThreadPool>

#include <memory>

namespace Platform {

/// The machine's sound device, open for as long as this lives. Without one the channels play unheard.
///
/// All its work is done in order on a thread of its own, so that neither opening the device nor decoding a clip
/// holds up a frame.
class Speaker {
public:
    using VoiceId = quintptr;

    struct Voicing {
        double Gain = 1;
        double Pitch = 1;
        bool Loops = false;
        bool IsPaused = false;
    };

    Speaker();
    ~Speaker();
    Q_DISABLE_COPY_MOVE(Speaker)

    /// Null when none is open, and once the speaker has found no device. What is played before it has looked is
    /// dropped when it finds none.
    static Speaker* Current();

    void Start(VoiceId voice, const AudioClip& clip, Voicing voicing);
    void Adjust(VoiceId voice, Voicing voicing);
    void Stop(VoiceId voice);

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
    QThreadPool thread_;
};

} // namespace Platform
