/*
 * Checks the clock that ServerTime keeps from a server reply: how it runs on between replies, when
 * it asks again and which replies it refuses. Answer scripts the two times of a reply, and a
 * request then starts through ServerTimeStartup, RefreshServerTime, app events or GetServerTime.
 * Until a reply has been read, the device clock, set to 2025 here, stands in.
 */
#include "core/server/server_time.h"
#include "platform/device/app_events.h"
#include "support/sandbox_test.h"

namespace {

using Game::Server::ServerTime;

class ServerTimeTest : public SandboxTest {
protected:
    void Answer(const char* utc, const char* local)
    {
        Box.Server().Switch("fault", {{"mode", "reply"}, {"body", {{"UtcTime", utc}, {"LocalTime", local}}}});
    }

    ServerTime& Clock = *ServerTime::Instance();
};

TEST_F(ServerTimeTest, RunsOnFromTheServersTimeAndRefreshesAfterHalfAnHour)
{
    int calls = 0;
    Clock.CallbackConnected = [&calls](DateTime) { ++calls; };
    Answer("2030-01-01 06:30:00", "2030-01-01 10:00:00");
    ServerTime::ServerTimeStartup();
    // No reply has arrived yet, so the device's year shows.
    EXPECT_EQ(Clock.GetLocalNow().Year(), 2025);

    Wait(5.5s);
    // The server's time has to run on by itself: about 5 of the 5.5 seconds have passed since the
    // reply, with a second allowed either way.
    EXPECT_NEAR((Clock.GetLocalNow() - DateTime(2030, 1, 1, 10)) / 1.0s, 5, 1);
    // The offset comes from the reply's own two times, 10:00 less 06:30, which is 210 minutes.
    EXPECT_EQ(Clock.GetLocalNow() - Clock.GetUTCNow(), 210min);

    // In the first round the startup reply is fresh, so both events cause no request. After the
    // 1800-second step the same two events together cause just one, which brings the total to 2.
    for (const int expected : {1, 2}) {
        emit Platform::AppEvents::Instance() -> SceneLoaded(0);
        emit Platform::AppEvents::Instance() -> Resumed();
        Wait(1s);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(Events().Matching("request").size(), expected);
        Box.Step(1800s);
    }
}

TEST_F(ServerTimeTest, FollowsAChangedDeviceClockOnlyOnce)
{
    Box.Server().Switch("fault", {{"mode", "fail"}});
    ServerTime::ServerTimeStartup();
    EXPECT_EQ(Clock.GetLocalNow().Year(), 2025);
    Wait(1s);
    Box.Step(1800s);

    // With the server failing, the first jump of the device clock is followed to 2020, but the
    // second, to 2010, is not.
    for (const int year : {2020, 2010}) {
        Box.SetNow(DateTime(year, 6, 1).ToQDateTime());
        Clock.RefreshServerTime();
        Wait(1s);
        EXPECT_EQ(Clock.GetLocalNow().Year(), 2020);
    }
}

TEST_F(ServerTimeTest, ChangesNothingUnlessTheLocalTimeReads)
{
    // The UTC time is good in each case, so the local time alone decides: empty, a word, slashes
    // for dashes, and month 13.
    for (const char* local : {"", "soon", "2030/01/01 10:00:00", "2030-13-01 10:00:00"}) {
        Answer("2030-01-01 06:30:00", local);
        Await(Clock.GetServerTime());
        EXPECT_FALSE(Clock.SuccessGetTime()) << local;
        EXPECT_EQ(Clock.GetLocalNow().Year(), 2025);
    }

    // A good reply comes first, so the bad one after it could do harm either by moving the year to
    // 2030 or by falling back to the device's 2025.
    Answer("2031-01-01 06:30:00", "2031-01-01 10:00:00");
    Await(Clock.GetServerTime());
    int calls = 0;
    Clock.CallbackConnected = [&calls](DateTime) { ++calls; };
    Answer("2030-01-01 06:30:00", "soon");
    Await(Clock.GetServerTime());
    Clock.CallbackConnected = nullptr;
    EXPECT_EQ(Clock.GetLocalNow().Year(), 2031);
    EXPECT_EQ(calls, 0) << "a reply without a readable local time is no news";
}

} // namespace
