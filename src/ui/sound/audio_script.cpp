/*
 * Picks a random clip at each enabling, waits `StartTimer` seconds and plays it if the switch for
 * its kind is on. Disabling ends both the wait and the sound.
 */
#include "ui/sound/audio_script.h"

#include "core/hub/game_center.h"
#include "platform/scene/scenes.h"

void AudioScript::OnEnable()
{
    if (AudioClips().empty())
        return;
    source_.SetClip(Platform::Random::Pick(AudioClips()));
    pending_ = PlayLater();
}

void AudioScript::OnStart()
{
    if (DontDestroy())
        Platform::Scenes::Core->Keep(this);
}

void AudioScript::OnFrame()
{
    if (SyncUpdate())
        source_.SetMute(!GameCenter::Audio::SOUND);
}

void AudioScript::OnDisable()
{
    // Without this, a start still waiting would play after the component was disabled.
    pending_.Cancel();
    source_.Stop();
}

Task<> AudioScript::PlayLater()
{
    co_await GameDelay(Seconds(StartTimer()));
    const bool isEffect = Kind() == AudioType::GameSound;
    if (isEffect) {
        // The time scale is read once, at the start: scale 0.5 with an extra pitch of 0.2 gives
        // 0.5 × 1.2 = 0.6.
        source_.SetPitch(Platform::FrameClock::TimeScale() * (1 + ExtraPitch()));
        source_.SetVolume(1 + ExtraVolume());
    }
    // Nothing would resume a clip that was started paused.
    if (isEffect ? GameCenter::Audio::SOUND : GameCenter::Audio::MUSIC)
        source_.Play();
}
