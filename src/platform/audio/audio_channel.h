#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/properties.h"
#include "platform/time/task.h"

namespace Platform {

/// Plays one clip at a time. Its progress follows the frame clock, so it behaves the same without a sound device.
/// It holds still while the game is in the background.
class AudioChannel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double volume READ Volume WRITE SetVolume NOTIFY volumeChanged FINAL)

    /// What the next `Play` plays.
    PUBLISHED(QString, Clip, clip)
    PUBLISHED(double, Pitch, pitch, 1)
    PUBLISHED(bool, Mute, mute)
    PUBLISHED(bool, Loop, loop)

public:
    explicit AudioChannel(QObject* parent = nullptr);
    ~AudioChannel() override;

    double Volume() const { return volume_; }
    /// Held within 0 to 1.
    void SetVolume(double volume);

    /// From the beginning, cutting off what was playing. A clip that does not exist is a fault.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

    /// False while paused.
    bool IsPlaying() const { return playback_.IsRunning() && !isPaused_; }
    bool IsAudible() const { return IsPlaying() && !Mute() && volume_ > 0; }

signals:
    void volumeChanged();
    /// The clip has played to its end.
    void finished();

private:
    Task<> Follow(Seconds length);
    void SetPaused(bool paused);
    void Adjust();
    void Record(const char* action) const;

    double volume_ = 1;
    bool isPaused_ = false;
    AudioClip playing_;
    Task<> playback_;
};

} // namespace Platform
