#pragma once

#include "platform/audio/audio_channel.h"
#include "platform/scene/scene_component.h"

/// Plays one of its clips on a channel of its own, a set time after each showing.
class AudioScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::AudioChannel* source READ Source CONSTANT FINAL)

public:
    /// Which switch governs it.
    enum class AudioType { Music, GameSound };
    Q_ENUM(AudioType)

    PUBLISHED(AudioType, Kind, audioType, AudioType::GameSound)
    /// Keeps the channel muted while effects are switched off.
    PUBLISHED(bool, SyncUpdate, syncUpdate)
    PUBLISHED(bool, DontDestroy, dontDestroy)
    PUBLISHED(QStringList, AudioClips, audioClip)
    /// Added to 1, for an effect.
    PUBLISHED(double, ExtraVolume, extraVolume)
    PUBLISHED(double, ExtraPitch, extraPitch)
    /// In seconds.
    PUBLISHED(double, StartTimer, startTimer)

public:
    Platform::AudioChannel* Source() { return &source_; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Task<> PlayLater();

    Platform::AudioChannel source_{this};
    Task<> pending_;
};
