#include "platform/video/clip_player.h"
#include "support/sandbox_test.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

using namespace Platform;

constexpr auto Windmill = "PUZZLE/VIDEO/video_windmill";
/// In the clip: one every 1/15 s from 0.012 s on, the last ending at 4.011667 s.
constexpr int Pictures = 60;
constexpr Seconds Frame = 1s / 60.0;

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

TEST_F(ClipTest, ShowsEachPictureWhenTheClockReachesItAndStartsOverAtTheEnd)
{
    Clip.Play(Windmill, false);
    for (Seconds played{}; played < 4.05s; played += Frame)
        Step();
    ASSERT_EQ(Seen.size(), Pictures + 1);
    EXPECT_NE(Seen[Pictures - 1], Seen[0]);
    EXPECT_EQ(Seen[Pictures], Seen[0]);

    // At 4.25 s the fourth picture of the second time through is due, whatever has come.
    LetDecode(500ms);
    for (int frame = 0; frame < 12; ++frame)
        Step();
    ASSERT_EQ(Seen.size(), Pictures + 4);
    for (int picture = 1; picture < 4; ++picture)
        EXPECT_EQ(Seen[Pictures + picture], Seen[picture]) << picture;

    Clip.Stop();
    const QImage last = Seen.back();
    Step();
    Wait(1s);
    EXPECT_EQ(Seen.back(), last);
    EXPECT_FALSE(ClipPlayer::IsAnyBehind());
}

} // namespace
