#include "platform/audio/speaker.h"
#include "platform/data/files.h"
#include "platform/video/clip_player.h"
#include "support/sandbox_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

using namespace Platform;

constexpr auto Windmill = "PUZZLE/VIDEO/video_windmill";
/// In the clip: one every 1/15 s from 0.012 s on, the last ending at 4.011667 s.
constexpr int Pictures = 60;
constexpr Seconds FirstPicture = 0.012s;
constexpr Seconds Length = 4.011667s;
constexpr Seconds Frame = 1s / 60.0;

/// How many pictures are due by `played`, counted over every time through.
qsizetype DueBy(Seconds played)
{
    const auto passes = static_cast<qsizetype>(played / Length);
    const Seconds into = played - passes * Length;
    const auto inPass = into < FirstPicture ? 0 : static_cast<qsizetype>((into - FirstPicture) * 15 / 1s) + 1;
    return passes * Pictures + std::min<qsizetype>(inPass, Pictures);
}

class ClipTest : public SandboxTest {
protected:
    /// Steps the clock by a frame, and notes the picture when it is a new one.
    void Step()
    {
        Wait(Frame);
        if (const QImage picture = Sprites::Render(Clip.Picture(), {96, 72});
            !picture.isNull() && (Seen.empty() || picture != Seen.back()))
            Seen.push_back(picture);
    }

    /// Lets the clip decode ahead while the clock stands still, as on a slow machine.
    static void LetDecode(std::chrono::milliseconds length)
    {
        const QDeadlineTimer end(length);
        while (!end.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ClipPlayer Clip{"test"};
    std::vector<QImage> Seen;
};

bool IsMediaPluginLoaded()
{
    return ReadFile("/proc/self/maps", 64 << 20).value_or("").contains("mediaplugin");
}

TEST_F(ClipTest, LoadsNoMediaPluginUntilAClipPlays)
{
    Wait(1s);
    EXPECT_FALSE(IsMediaPluginLoaded());
    Clip.Play(Windmill, false);
    EXPECT_TRUE(IsMediaPluginLoaded());
}

struct Devices {
    /// The sound systems that OpenAL may use: none, or one that plays into nothing.
    const char* OpenAlDrivers;
    bool IsSpeakerOpen;
};

/// OpenAL and Qt look for their devices once, when first asked, so this comes before the clip and the speaker.
class NoQtSoundDevice {
protected:
    NoQtSoundDevice()
    {
        qputenv("ALSOFT_DRIVERS", testing::WithParamInterface<Devices>::GetParam().OpenAlDrivers);
        qputenv("PULSE_SERVER", "unix:/nonexistent");
    }
};

class SoundlessClipTest : public NoQtSoundDevice, public ClipTest, public testing::WithParamInterface<Devices> {};

TEST_P(SoundlessClipTest, PlaysWithItsSoundOnWhereNoOutputIsThere)
{
    const Speaker speaker;
    const QDeadlineTimer patience(5s);
    while (Speaker::Current() && !patience.hasExpired() && !GetParam().IsSpeakerOpen)
        LetDecode(10ms);
    EXPECT_EQ(Speaker::Current() != nullptr, GetParam().IsSpeakerOpen);

    Clip.Play(Windmill, true);
    EXPECT_TRUE(Clip.IsAudible());
    // Two seconds: half of the pictures.
    for (int frame = 0; frame < 120; ++frame)
        Step();
    EXPECT_EQ(Seen.size(), Pictures / 2);
}

INSTANTIATE_TEST_SUITE_P(Devices, SoundlessClipTest, testing::Values(Devices{"none", false}, Devices{"null", true}),
                         [](const auto& devices) { return std::string(devices.param.OpenAlDrivers); });

TEST_F(ClipTest, ShowsEachPictureWhenTheClockReachesItAndStartsOverAtTheEnd)
{
    Clip.Play(Windmill, false);
    // Three times through and into the fourth, the decoder running ahead halfway through each.
    const auto framesInPass = static_cast<int>(Length / Frame) + 1;
    for (int frame = 1; frame <= 3 * framesInPass; ++frame) {
        if (frame % framesInPass == framesInPass / 2)
            LetDecode(500ms);
        Step();
        ASSERT_EQ(Seen.size(), DueBy(frame * Frame)) << "frame " << frame;
    }
    ASSERT_EQ(Seen.size(), 3 * Pictures + 1);
    EXPECT_NE(Seen[Pictures - 1], Seen[0]);
    for (int picture = 0; picture < Pictures; ++picture) {
        EXPECT_EQ(Seen[Pictures + picture], Seen[picture]) << picture;
        EXPECT_EQ(Seen[2 * Pictures + picture], Seen[picture]) << picture;
    }
    EXPECT_EQ(Seen[3 * Pictures], Seen[0]);

    Clip.Stop();
    const QImage last = Seen.back();
    Step();
    Wait(1s);
    EXPECT_EQ(Seen.back(), last);
    EXPECT_FALSE(ClipPlayer::IsAnyBehind());
}

} // namespace
