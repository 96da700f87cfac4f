/*
 * Plays voices through OpenAL on a single worker thread. The Speaker's methods queue tasks that
 * run in the order given, with Open first and Close last, so the Mixer's state is used by one
 * thread at a time and needs no lock. The pointer to the current speaker is read and written
 * across threads, and is therefore atomic.
 */
#include "platform/audio/speaker.h"

#include "platform/audio/sound_file.h"
#include "platform/device/log.h"

#include <QBuffer>

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <map>

namespace Platform {
namespace {

/// Cleared by the speaker's own thread when it finds no device.
std::atomic<Speaker*> current = nullptr;

} // namespace

/// The OpenAL side: a source for each sounding voice and a buffer for each clip played so far.
class Speaker::Mixer {
public:
    bool Open()
    {
        device_ = alcOpenDevice(nullptr);
        context_ = device_ ? alcCreateContext(device_, nullptr) : nullptr;
        if (context_)
            alcMakeContextCurrent(context_);
        else
            Log::Warning("There is no sound device");
        return context_ != nullptr;
    }

    void Close()
    {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // uses. The context and then the device follow.
        while (!sources_.empty())
            Stop(sources_.begin()->first);
        for (const auto& [clip, buffer] : buffers_)
            alDeleteBuffers(1, &buffer);
        if (context_) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_)
            alcCloseDevice(device_);
    }

    void Start(VoiceId voice, const AudioClip& clip, const std::function<QByteArray()>& read, Voicing voicing)
    {
        if (!context_)
            return;
        // Frees the voice's earlier source, whose name would be lost when the entry is overwritten
        // below.
        Stop(voice);
        ALuint& source = sources_[voice];
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip, read)));
        // Also sets it playing, as a new source is in the initial state, unless the voicing is
        // paused.
        Adjust(voice, voicing);
    }

    void Adjust(VoiceId voice, Voicing voicing)
    {
        const auto found = sources_.find(voice);
        if (found == sources_.end())
            return;
        const ALuint source = found->second;
        alSourcef(source, AL_GAIN, static_cast<ALfloat>(voicing.Gain));
        alSourcef(source, AL_PITCH, static_cast<ALfloat>(voicing.Pitch));
        alSourcei(source, AL_LOOPING, voicing.Loops);

        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (voicing.IsPaused)
            alSourcePause(source);
        else if (state == AL_INITIAL || state == AL_PAUSED)
            alSourcePlay(source);
    }

    void Stop(VoiceId voice)
    {
        // An unknown voice extracts an empty node, so stopping twice does nothing.
        if (const auto entry = sources_.extract(voice))
            alDeleteSources(1, &entry.mapped());
    }

private:
    ALuint BufferOf(const AudioClip& clip, const std::function<QByteArray()>& read)
    {
        const auto [entry, isNew] = buffers_.try_emplace(clip);
        // Only a clip's first start reads and decodes it; later ones share the buffer, which stays
        // until Close.
        if (isNew) {
            QBuffer file;
            file.setData(read());
            const SoundFile::Samples samples = SoundFile::Decode(file);
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         samples.Interleaved.data(),
                         static_cast<ALsizei>(samples.Interleaved.size() * sizeof(qint16)), samples.Rate);
        }
        return entry->second;
    }

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<VoiceId, ALuint> sources_;
    std::map<AudioClip, ALuint> buffers_;
};

Speaker::Speaker() : mixer_(std::make_unique<Mixer>())
{
    // One thread is what keeps the tasks in order; the negative timeout keeps it from expiring
    // when idle.
    thread_.setMaxThreadCount(1);
    thread_.setExpiryTimeout(-1);
    // Set before the task is queued, or a failed Open could clear it first and this line would
    // bring it back.
    current = this;
    thread_.start([this] {
        Speaker* self = this;
        if (!mixer_->Open())
            current.compare_exchange_strong(self, nullptr);
    });
}

Speaker::~Speaker()
{
    Speaker* self = this;
    current.compare_exchange_strong(self, nullptr);
    // Runs after the work already queued, and the wait below keeps the mixer alive until it is
    // done.
    thread_.start([this] { mixer_->Close(); });
    thread_.waitForDone();
}

Speaker* Speaker::Current()
{
    return current;
}

void Speaker::Start(VoiceId voice, const AudioClip& clip, Voicing voicing)
{
    // Reader runs here, on the caller's thread, because it looks into the table of kept clips;
    // only the function it returns goes to the worker.
    thread_.start([=, this, read = Clips::Reader(clip)] { mixer_->Start(voice, clip, read, voicing); });
}

void Speaker::Adjust(VoiceId voice, Voicing voicing)
{
    thread_.start([=, this] { mixer_->Adjust(voice, voicing); });
}

void Speaker::Stop(VoiceId voice)
{
    thread_.start([=, this] { mixer_->Stop(voice); });
}

} // namespace Platform
