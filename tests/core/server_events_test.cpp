/*
 * Drives ServerEvents against a scripted server, from loading its message document to what the
 * game asks of it: update state, ad levels, dialogs and video pacing. Small port doubles record
 * what would reach the player or grant what an ad or a payment would. A test scripts the reply
 * with Serve, then calls Start, and then moves time with Wait or Box.Step, because loading,
 * retries and pauses depend on it. Reversing the first two would load a document other than the
 * scripted one.
 */
#include "core/hub/game_center.h"
#include "core/ports/ads_port.h"
#include "core/ports/dialog_port.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "core/store/save_api.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/services/links.h"
#include "play/hints/free_hint.h"
#include "support/sandbox_test.h"

namespace {

using Platform::Device;

// Keeps each message instead of showing it, so that a test can count them and call OnAnswer
// itself.
struct Dialogs : DialogPort {
    void Dialog(const Message& message) override { Shown.push_back(message); }
    std::vector<Message> Shown;
};

struct Links : Platform::LinksPort {
    void Open(const QString& url) override { Opened.append(url); }
    QStringList Opened;
};

struct ReadyAds : AdsPort {
    bool VideoAccess() const override { return true; }
};

struct Premium : PaymentsPort {
    bool IsPremium() const override { return true; }
};

class ServerEventsTest : public SandboxTest {
protected:
    // Each call shows another ServerEvents and points Server at it, so a test can start again with
    // a new app version or reply. The second of waiting gives the load time to finish; with a
    // hanging server it ends with no document.
    void Start()
    {
        Server = Show<ServerEvents>("ServerEvents {}");
        Wait(1s);
    }

    void Serve(const Json& document)
    {
        Box.Server().Switch("fault", {{"path", "_message.json"}, {"mode", "reply"}, {"body", document}});
    }

    // Calling value() needs a loaded document: with none it fails the test instead of answering
    // false.
    bool HasOfflineCopy() const { return Server->ServerLOG().value().Offline; }

    ServerEvents* Server = nullptr;
};

TEST_F(ServerEventsTest, AnOutdatedAppReadsTheOldBox)
{
    // The two boxes differ so that the banner level tells which one was read. Old gives a start
    // level of 3, which comes back as 5, and New names none, which gives 10. Both ask for a forced
    // update, yet only the outdated app may report one.
    Serve({{"Old", {{"Settings", {{"ForceUpdate", true}}}, {"Ads", {{"BannerStartLevel", 3}}}}},
           {"New", {{"Version", "1.10.0"}, {"Settings", {{"ForceUpdate", true}}}}}});
    // Version 1.9.0 is older than 1.10.0 only when the parts are compared as numbers; as text it
    // would be the newer.
    for (const auto& [version, isOutdated] : {std::pair{"1.9.0", true}, {"1.10.0", false}, {"2.0.0", false}}) {
        Device().AppVersion = version;
        Start();
        EXPECT_EQ(Server->ReadyUpdate(), isOutdated) << version;
        EXPECT_EQ(Server->BannerAdsLevel(), isOutdated ? 5 : 10) << version;
    }
}

TEST_F(ServerEventsTest, AnErrorBodyGivesTheOfflineCopyUntilTheConnectionHasDropped)
{
    // The reply is readable JSON but carries an error in place of the boxes, so the offline copy
    // is used.
    Serve({{"error", "busy"}});
    Start();
    EXPECT_TRUE(HasOfflineCopy());

    Box.Server().Switch("fault", nullptr);
    // A healthy server alone changes nothing, even after 30 seconds. The online document is
    // fetched only after the connection has gone and come back, which the steps below play out.
    Wait(30s);
    EXPECT_TRUE(HasOfflineCopy());

    // The 9 seconds offline give ServerEvents time to notice the loss before the connection
    // returns.
    Device().IsOnline = false;
    Wait(9s);
    Device().IsOnline = true;
    Wait(5s);
    EXPECT_FALSE(HasOfflineCopy());
}

TEST_F(ServerEventsTest, ASlowLoadDoesNotReplaceTheOnlineDocument)
{
    Box.Server().Switch("fault", {{"mode", "hang"}});
    Start();
    // While the server hangs there is no document at all, and getters such as GoldenSpinner answer
    // with their defaults.
    EXPECT_FALSE(Server->ServerLOG());
    EXPECT_EQ(Server->GoldenSpinner(), 360);

    Box.Server().Switch("fault", {{"mode", "none"}, {"mirror", "A"}});
    // Two checks are needed: after 6 seconds the online document is in, and after 20 more the slow
    // first load has had its chance to put the offline copy over it.
    Wait(6s);
    EXPECT_FALSE(HasOfflineCopy());
    Wait(20s);
    EXPECT_FALSE(HasOfflineCopy());
}

TEST_F(ServerEventsTest, AnErrorPageIsNotTheMessageFile)
{
    Serve({{"New", {{"Version", "1.0.0"}, {"Dialog", {{"File", "news"}}}}}});
    // With status 404 the body is ignored and File keeps the name from the document; with 200 the
    // body replaces it.
    for (const auto& [status, file] : {std::pair{404, "news"}, {200, "page"}}) {
        Box.Server().Switch("fault",
                            {{"path", "news.txt"}, {"mode", "reply"}, {"status", status}, {"body", "page"}});
        Start();
        EXPECT_EQ(Server->EventAccess().Dialog.File, file);
    }
}

TEST_F(ServerEventsTest, RepeatsTheMessageUntilItEnds)
{
    const Dialogs& dialogs = Port<DialogPort>::Install<Dialogs>();
    const Links& links = Port<Platform::LinksPort>::Install<Links>();
    // DateEnded lies within a day of the sandbox's date, so the 24-hour step below takes the clock
    // past it.
    const Json message{
        {"DateEnded", "2025/03/04"}, {"Replay", 3}, {"DateId", "m1"}, {"Event", "https://a.example"}};
    Serve({{"New", {{"Version", "1.0.0"}, {"Enabled", true}, {"Dialog", message}}}});
    Start();

    // The first call shows the message at once and also counts towards Replay. With Replay at 3 it
    // returns on calls 3 and 6, which gives the totals 1, 1, 2, 2, 2, 3.
    for (const size_t shown : {1, 1, 2, 2, 2, 3}) {
        Server->Dialog();
        ASSERT_EQ(dialogs.Shown.size(), shown);
    }
    // The message's DateId is stored once it has been shown.
    EXPECT_EQ(Platform::Prefs::GetString("DialogServer"), "m1");
    // A refusal opens nothing and a consent opens the Event link, so exactly one address is
    // expected after both answers.
    dialogs.Shown.back().OnAnswer(false);
    dialogs.Shown.back().OnAnswer(true);
    EXPECT_EQ(links.Opened, QStringList{"https://a.example"});

    Box.Step(24h);
    // Three calls make a full Replay round, which would have shown the message a fourth time had
    // it not ended.
    for (int check = 0; check < 3; ++check)
        Server->Dialog();
    EXPECT_EQ(dialogs.Shown.size(), 3);
}

TEST_F(ServerEventsTest, PacesRewardedVideos)
{
    Port<AdsPort>::Install<ReadyAds>();
    Serve({{"New", {{"Version", "1.0.0"}}}});
    Start();
    // A ready ad is not enough: the limit stays closed until GameCenter has been given a date.
    EXPECT_FALSE(Server->VideoAdsLimit());
    GameCenter::SetDate(true, Game::Utility::TimeNow());
    EXPECT_TRUE(Server->VideoAdsLimit());

    ServerEvents::SetVideoLimitAccessForPremium();
    ServerEvents::SetVideoAdsLimitTimer();
    // Two waits run from here. VideoAdsActive is still false after 8 seconds and true after 20,
    // while VideoAdsLimit is still closed at 20 and open at 61.
    Box.Step(8s);
    EXPECT_FALSE(Server->VideoAdsActive());
    Box.Step(12s);
    EXPECT_TRUE(Server->VideoAdsActive());
    EXPECT_FALSE(Server->VideoAdsLimit());
    Box.Step(41s);
    EXPECT_TRUE(Server->VideoAdsLimit());
    // The pause is over by now, so this refusal comes from the day's count alone.
    GameCenter::VideoAdsDaily = 6;
    EXPECT_FALSE(Server->VideoAdsLimit());

    // For a paying player the pause is three hours, 10800 seconds: the checks fall at 10790 and
    // 10801, on either side of its end.
    Port<PaymentsPort>::Install<Premium>();
    ServerEvents::SetVideoLimitAccessForPremium();
    Box.Step(10790s);
    EXPECT_FALSE(Server->VideoAdsActive());
    Box.Step(11s);
    EXPECT_TRUE(Server->VideoAdsActive());
}

/// A paid player's pause between videos and wait for the next free hint, the longest that either sets, then a start
/// under a trusted clock set back: neither is over. Stored by a clock far ahead, both are.
TEST_F(ServerEventsTest, AVideoPauseAndTheFreeHintsWaitEndNoEarlierWhenTheClockStepsBack)
{
    Port<AdsPort>::Install<ReadyAds>();
    Port<PaymentsPort>::Install<Premium>();
    Serve({{"New", {{"Version", "1.0.0"}}}});
    Start();
    GameCenter::SetDate(true, Game::Utility::TimeNow());
    // Writes an end one second in the past, which finishes the video pause by hand without moving
    // the clock.
    const auto endPause = [] {
        Game::Store::GameStore::WriteValue("GameVideoAdsLimit", (Game::Utility::TimeNow() - 1s).ToString());
    };

    // Each round sets both waits afresh under the current clock before stepping it back, so no
    // round relies on what the one before it stored.
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        ServerEvents::SetVideoLimitAccessForPremium();
        FreeHint::SetFreeHint();
        StepBack(step);
        EXPECT_FALSE(ServerEvents::GetVideoLimitAccessForPremium()) << step / 1min;
        endPause();
        // With the video limit proven open, the missing hint below can only be due to the hint's
        // own wait.
        ASSERT_TRUE(Server->VideoAdsLimit());
        EXPECT_FALSE(FreeHint::IsFreeHintFound()) << step / 1min;
    }
    for (const char* far : {"9999/12/31 23:59:59", "2099/01/01 00:00:00"}) {
        Game::Store::GameStore::WriteValue("GameVideoAdsLimit", QString(far));
        GameCenter::Store::SaveGame("VideoFreeHintLevel", QString(far));
        EXPECT_TRUE(ServerEvents::GetVideoLimitAccessForPremium()) << far;
        EXPECT_TRUE(FreeHint::IsFreeHintFound()) << far;
    }
}

} // namespace
