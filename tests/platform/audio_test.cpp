/*
 * Plays clips on the simulated clock that Wait moves, and checks what the clip store does with
 * bytes it is handed. The first test drives one channel through pause, pitch and loop and counts
 * its finished signals; the second keeps a sound, decodes it again and compares lengths.
 */
#include "platform/audio/audio_channel.h"
#include "platform/audio/sound_file.h"
#include "platform/data/files.h"
#include "platform/device/app_events.h"
#include "support/sandbox_test.h"

#include <QBuffer>

namespace {

using namespace Platform;
using AudioTest = SandboxTest;

TEST_F(AudioTest, AClipEndsByTheFrameClockAtItsPitchAndNotWhilePaused)
{
    AudioChannel channel;
    int ends = 0;
    QObject::connect(&channel, &AudioChannel::finished, [&ends] { ++ends; });
    channel.SetClip("sound/VICTORY_LEVEL");
    channel.SetPitch(2);
    channel.Play();
    const Seconds length = Clips::Length(channel.Clip());

    channel.Pause();
    Wait(length);
    channel.UnPause();
    AppEvents::Instance()->SetPaused(true);
    Wait(length);
    AppEvents::Instance()->SetPaused(false);
    // At pitch 2 the clip lasts half its length: 0.4 falls short of 0.5 and 0.6 is past it. Had
    // either paused wait counted, it would have ended already.
    Wait(length * 0.4);
    EXPECT_TRUE(channel.IsPlaying());
    Wait(length * 0.2);
    EXPECT_FALSE(channel.IsPlaying());

    channel.SetLoop(true);
    channel.Play();
    // Two passes at pitch 2, yet no further finished signal.
    Wait(length);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, KeepsADownloadedSoundAndRefusesOtherBytes)
{
    const QString served = Runtime::ContentFolder() + "/server/static/server/velmorinta/contents/sound/";
    const AudioClip clip = Clips::Keep("phone", ReadFile(served + "sound_phone.mp3", 64 << 20).value());
    ASSERT_GT(Clips::Length(clip), 1s);

    QBuffer file;
    file.setData(Clips::Reader(clip)());
    const SoundFile::Samples samples = SoundFile::Decode(file);
    // Interleaved holds one value per channel per moment, so dividing by channels and rate gives
    // seconds.
    EXPECT_NEAR(static_cast<double>(samples.Interleaved.size()) / samples.Channels / samples.Rate,
                Clips::Length(clip).count(), 0.1);

    EXPECT_EQ(Clips::Keep("page", "<html>Not found</html>"), "");
    EXPECT_EQ(Clips::Keep("nothing", {}), "");
}

} // namespace
