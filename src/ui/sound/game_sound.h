#pragma once

#include "platform/audio/audio_channel.h"
#include "platform/scene/scene_component.h"
#include "ui/sound/sound_player.h"

#include <span>

/// The persistent sound service: a pool of effect channels and the two musics. An effect is dropped when it is
/// switched off, when its channel is null and where there is no service.
class GameSound : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, MenuMusic, menuMusic)
    PUBLISHED(QString, LevelMusic, levelMusic)
    PUBLISHED(double, MaxVolume, maxVolume, 1)
    PUBLISHED(int, SourceCount, sourceCount, 1)

public:
    using Channel = Platform::AudioChannel;

    static inline Slot<GameSound> Core;

    /// That channel of the pool, or for a negative `id` the next in turn.
    static Channel* GetSource(int id = -1);

    static void PlaySFX(const AudioClip& clip);
    static void PlaySFX(Channel* channel, const AudioClip& clip);
    static void PlayCustomSFX(const AudioClip& clip, double volume);
    /// The higher the number, the higher the sound.
    static void PlayPitch(const AudioClip& clip, int number);
    static void PlaySounds(Channel* channel, const AudioClip& clip, double volume, bool resetsPitch = true);
    /// As PlaySounds, but under the music switch.
    static void PlayMusic(Channel* channel, const AudioClip& clip, double volume, bool resetsPitch = true);
    /// Does not cut off what the channel is playing.
    static void PlayFullSounds(Channel* channel, const AudioClip& clip, double volume);
    /// On channel `current`, or a random one when that is busy, whatever the switch. Gives the next to use.
    static int PlayFullSounds(std::span<Channel* const> channels, const AudioClip& clip, double volume,
                              int current);

    /// Starts the cross-fade, in place of one that is running.
    static void SwitchMusic(bool isLevel);
    static Task<> FirstStartLevel();
    static void PauseLevelMusic(bool pause);

    Channel& MusicSource(bool isMenu) { return isMenu ? menuSource_ : levelSource_; }

private:
    void OnCreated() override;
    Task<> CrossFade(bool isLevel);

    Channel menuSource_;
    Channel levelSource_;
    std::vector<Channel*> sources_;
    int sourceCounter_ = -1;
    Task<> crossFade_;
};

/// The named effects, for QML: `Sounds.Play("MENU_OPEN")`.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Play(const QString& name) { GameSound::PlaySFX("sound/" + name); }
};
