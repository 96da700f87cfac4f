/*
 * Keeps the progress of a playing clip by frame time and passes its sound on to the speaker, if
 * there is one. Play starts the Follow coroutine and holds it in playback_, which tells the other
 * methods whether a clip is running. Changed properties and pauses go through Adjust, which sends
 * the whole voicing anew.
 */
#include "platform/audio/audio_channel.h"

#include "platform/audio/speaker.h"
#include "platform/device/app_events.h"
#include "platform/device/journal.h"
#include "platform/device/log.h"
#include "platform/time/wait.h"

namespace Platform {
namespace {

Speaker::VoiceId VoiceOf(const AudioChannel* channel)
{
    return reinterpret_cast<Speaker::VoiceId>(channel);
}

Speaker::Voicing VoicingOf(const AudioChannel& channel)
{
    return {.Gain = channel.Mute() ? 0 : channel.Volume(),
            .Pitch = channel.Pitch(),
            .Loops = channel.Loop(),
            .IsPaused = !channel.IsPlaying() || AppEvents::Instance()->IsPaused()};
}

} // namespace

AudioChannel::AudioChannel(QObject* parent) : QObject(parent)
{
    for (const auto changed : {&AudioChannel::volumeChanged, &AudioChannel::pitchChanged,
                               &AudioChannel::muteChanged, &AudioChannel::loopChanged})
        connect(this, changed, this, &AudioChannel::Adjust);
    connect(AppEvents::Instance(), &AppEvents::Paused, this, &AudioChannel::Adjust);
    connect(AppEvents::Instance(), &AppEvents::Resumed, this, &AudioChannel::Adjust);
}

AudioChannel::~AudioChannel()
{
    // The voice's id is this object's address, which a later channel may get, so the voice must
    // not outlast the channel.
    Stop();
}

void AudioChannel::SetVolume(double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (std::exchange(volume_, volume) != volume)
        emit volumeChanged();
}

void AudioChannel::Play()
{
    // Comes before the check for an empty clip, so playing none silences the channel. It also
    // lifts a pause left from before.
    Stop();
    if (Clip().isEmpty())
        return;
    const Seconds length = Clips::Length(Clip());
    if (length <= 0s) {
        Log::Fault("There is no sound " + Clip());
        return;
    }
    playing_ = Clip();
    // Set before the voicing is taken: VoicingOf asks IsPlaying, and would otherwise start the
    // voice paused.
    playback_ = Follow(length);
    Record("play");
    if (Speaker* speaker = Speaker::Current())
        speaker->Start(VoiceOf(this), playing_, VoicingOf(*this));
}

void AudioChannel::Stop()
{
    isPaused_ = false;
    if (playback_.IsRunning()) {
        playback_.Cancel();
        Record("stop");
    }
    // Sent even when Follow has ended by itself, since the speaker keeps a voice until it is told
    // to stop it.
    if (Speaker* speaker = Speaker::Current())
        speaker->Stop(VoiceOf(this));
}

Task<> AudioChannel::Follow(Seconds length)
{
    // The device is left to play out the clip by itself: it starts a little late.
    Seconds position{};
    while (Loop() || position < length) {
        const Seconds before = FrameClock::ShownTime();
        co_await NextFrame();
        // Position counts clip time, so a frame of 0.02 s at pitch 2 adds 0.04 s. Frames that end
        // in a pause add nothing.
        if (!isPaused_ && !AppEvents::Instance()->IsPaused())
            position += (FrameClock::ShownTime() - before) * Pitch();
        // The excess carries into the next round: 3.01 s of a 3 s clip becomes 0.01 s.
        if (Loop() && position >= length)
            position -= length;
    }
    // Emptied before the signal, so that a handler may call Play without its Stop cancelling this
    // run.
    playback_ = {};
    emit finished();
}

void AudioChannel::SetPaused(bool paused)
{
    if (std::exchange(isPaused_, paused) != paused)
        Adjust();
}

void AudioChannel::Adjust()
{
    if (!playback_.IsRunning())
        return;
    Record("adjust");
    if (Speaker* speaker = Speaker::Current())
        speaker->Adjust(VoiceOf(this), VoicingOf(*this));
}

void AudioChannel::Record(const char* action) const
{
    if (Journal::IsKept()) {
        Journal::Record("sound", {{"action", action},
                                  {"clip", playing_},
                                  {"volume", volume_},
                                  {"pitch", Pitch()},
                                  {"audible", IsAudible()}});
    }
}

} // namespace Platform
