#pragma once

#include "platform/audio/audio_channel.h"
#include "platform/scene/scene_component.h"

class BlockLetter;

/// Plays the sound of the selected clue, with the level's music muted meanwhile.
class SoundContent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, IsPlaying, isPlaying)
    PUBLISHED(bool, IsLoading, isLoading)

public:
    /// Takes the row's sound and starts it when asked; a missing one is downloaded and then started. Null takes
    /// none.
    void SetSound(BlockLetter* row, bool isPlay);

    /// Starts the sound, or stops it when it is playing.
    Q_INVOKABLE void Play();
    void Stop();

private:
    void OnCreated() override;
    void OnDestroy() override { Stop(); }

    Task<> Fetch();

    Platform::AudioChannel sound_;
    BlockLetter* row_ = nullptr;
    Task<> fetch_;
};
