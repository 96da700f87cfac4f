/*
 * Plays effects on a rotating pool of channels and fades between the menu and level music.
 * `OnCreated` builds the pool, loads the switches and starts the menu music, at volume 0 if music
 * is off. `PlaySFX`, `PlayCustomSFX` and `PlayPitch` end in `PlaySounds`, which checks the effects
 * switch. `SwitchMusic` keeps at most one `CrossFade` running.
 */
#include "ui/sound/game_sound.h"

#include "platform/device/random.h"
#include "ui/sound/audio_switches.h"

namespace Audio = GameCenter::Audio;

namespace {

constexpr double PitchStep = 0.065;
constexpr double PitchedVolume = 0.55;
// Of the cross-fade, in volume a second.
constexpr double RiseRate = 2;
constexpr double FallRate = 3.5;

void Start(GameSound::Channel& channel, const AudioClip& clip, double volume, bool resetsPitch)
{
    channel.Stop();
    channel.SetClip(clip);
    channel.SetVolume(volume);
    // Channels are reused, so a pitch left by `PlayPitch` would colour the next effect.
    if (resetsPitch)
        channel.SetPitch(1);
    channel.Play();
}

void StartIfIdle(GameSound::Channel& channel, const AudioClip& clip, double volume)
{
    channel.SetClip(clip);
    channel.SetVolume(volume);
    if (!channel.IsPlaying())
        channel.Play();
}

} // namespace

void GameSound::OnCreated()
{
    Core = this;
    for (int made = 0; made < SourceCount(); ++made)
        sources_.push_back(new Channel(this));
    menuSource_.SetClip(MenuMusic());
    menuSource_.SetLoop(true);
    levelSource_.SetClip(LevelMusic());
    levelSource_.SetLoop(true);

    // Must come before the next line, which reads the music switch.
    Audio::LoadSwitches();
    Audio::Play(true, Audio::MUSIC ? MaxVolume() : 0);
}

GameSound::Channel* GameSound::GetSource(int id)
{
    if (!Core)
        return nullptr;
    // The counter starts at -1, so a pool of three is used in the order 0, 1, 2, 0. `SourceCount`
    // must be at least 1 and stay as it was when the pool was built, or the index could pass the
    // pool's end, where `at` throws.
    if (id < 0)
        id = Core->sourceCounter_ = (Core->sourceCounter_ + 1) % Core->SourceCount();
    return Core->sources_.at(id);
}

void GameSound::PlaySFX(const AudioClip& clip)
{
    PlaySounds(GetSource(), clip, 1);
}

void GameSound::PlaySFX(Channel* channel, const AudioClip& clip)
{
    PlaySounds(channel, clip, 1);
}

void GameSound::PlayCustomSFX(const AudioClip& clip, double volume)
{
    PlaySounds(GetSource(), clip, volume);
}

void GameSound::PlayPitch(const AudioClip& clip, int number)
{
    if (Channel* channel = GetSource()) {
        // Number 4 gives 1 + 0.065 × 4 = 1.26. The `false` below keeps `Start` from setting it
        // back to 1.
        channel->SetPitch(1 + PitchStep * number);
        PlaySounds(channel, clip, PitchedVolume, false);
    }
}

void GameSound::PlaySounds(Channel* channel, const AudioClip& clip, double volume, bool resetsPitch)
{
    if (channel && Audio::SOUND)
        Start(*channel, clip, volume, resetsPitch);
}

void GameSound::PlayMusic(Channel* channel, const AudioClip& clip, double volume, bool resetsPitch)
{
    if (channel && Audio::MUSIC)
        Start(*channel, clip, volume, resetsPitch);
}

void GameSound::PlayFullSounds(Channel* channel, const AudioClip& clip, double volume)
{
    if (channel && Audio::SOUND)
        StartIfIdle(*channel, clip, volume);
}

int GameSound::PlayFullSounds(std::span<Channel* const> channels, const AudioClip& clip, double volume, int current)
{
    const int count = static_cast<int>(channels.size());
    // An empty list always ends here, which also keeps the remainder below from dividing by zero.
    if (current < 0 || current >= count)
        return 0;
    // The random pick may be a busy channel too; `StartIfIdle` then lets it play on and this clip
    // is not started.
    if (channels[current] && channels[current]->IsPlaying())
        current = Platform::Random::Below(0, count);
    if (channels[current])
        StartIfIdle(*channels[current], clip, volume);
    // Counts on from the channel chosen, not the one passed in: of three, channel 2 is followed by
    // 0.
    return (current + 1) % count;
}

void GameSound::SwitchMusic(bool isLevel)
{
    if (!Core)
        return;
    // A cancelled fade leaves both musics as they were at that moment; the new fade takes charge
    // of both channels.
    Core->crossFade_.Cancel();
    Core->crossFade_ = Core->CrossFade(isLevel);
}

Task<> GameSound::FirstStartLevel()
{
    co_await Delay(1200ms);
    SwitchMusic(true);
}

void GameSound::PauseLevelMusic(bool pause)
{
    if (Core)
        Core->levelSource_.SetMute(pause);
}

Task<> GameSound::CrossFade(bool isLevel)
{
    Channel& incoming = MusicSource(!isLevel);
    Channel& outgoing = MusicSource(isLevel);
    // Runs even with music switched off, so that the new music is current and playing silently,
    // ready for `Status` to raise it.
    Audio::Play(!isLevel, 0);
    if (Audio::MUSIC) {
        // Lifts a mute that `PauseLevelMusic` may have left, which would make the fade inaudible.
        incoming.SetMute(false);
        outgoing.SetMute(false);
    }

    // The switch is read again each frame, so turning music off ends the fade. From 0 to 1 the
    // rise takes 0.5 s, while the outgoing music falls from 1 to 0 in about 0.29 s.
    while (Audio::MUSIC) {
        const double elapsed = Platform::FrameClock::FrameTime().count();
        incoming.SetVolume(std::min(MaxVolume(), incoming.Volume() + RiseRate * elapsed));
        outgoing.SetVolume(outgoing.Volume() - FallRate * elapsed);
        // Capped at 1, so that a `MaxVolume` above 1 cannot keep the loop waiting for a volume
        // that the channel may not reach.
        if (incoming.Volume() >= std::min(MaxVolume(), 1.0))
            break;
        co_await NextFrame();
    }
    outgoing.Stop();
    outgoing.SetVolume(MaxVolume());
}
