/*
 * Sends requests to a local server and checks which of them get an answer. Settings turns a path
 * into an address on the server it was last loaded for, and the server's fault switch makes it
 * hang, pad or pack its replies. A request that is refused, timed out or offline ends with status
 * 0 rather than an error of its own.
 */
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;
using Requests = SandboxTest;

const QString TimePath = "/server/severtime.php";

TEST_F(Requests, RefuseACertificateThatIsNotTrusted)
{
    const LocalServer stranger({.DataFolder = Folder.filePath("stranger"),
                                .ContentFolder = Runtime::ContentFolder(),
                                .SettingsFile = Runtime::ContentFolder() + "/settings.json"});
    // The same request succeeds before the settings change, so the later 0 is owed to the other
    // server.
    EXPECT_EQ(Await(Http::Send({.Url = Settings::HttpsUrl("Time", TimePath)})).Status, 200);

    stranger.WriteClientSettings(Folder.filePath("stranger.json"));
    Settings::Load(Folder.filePath("stranger.json"), {});
    // Plain HTTP reaches the stranger, which proves that it is running and that only its
    // certificate is turned down.
    EXPECT_EQ(Await(Http::Send({.Url = Settings::HttpUrl("Time", TimePath)})).Status, 200);
    EXPECT_EQ(Await(Http::Send({.Url = Settings::HttpsUrl("Time", TimePath)})).Status, 0);
}

TEST_F(Requests, TimeOutByTheFrameClock)
{
    Box.Server().Switch("fault", {{"path", TimePath}, {"mode", "hang"}});
    const auto request = Http::Send({.Url = Settings::HttpUrl("Time", TimePath), .Timeout = 30s});
    Wait(29s);
    EXPECT_TRUE(request.IsRunning());
    // The clock stands at 29 s, so two more seconds carry it past the 30 s limit.
    EXPECT_EQ(Await(request, 2s).Status, 0);

    Box.Server().Switch("fault", {{"path", TimePath}, {"mode", "none"}});
    EXPECT_EQ(Await(Http::Send({.Url = Settings::HttpUrl("Time", TimePath)}), 100ms).Status, 200);
}

TEST_F(Requests, TakeNoReplyLargerThanAnyRealFile)
{
    constexpr qsizetype Small = 1 << 20;
    // The limit lies somewhere from 1 MiB up to 9 MiB; both sides are tried over each scheme,
    // packed and unpacked.
    constexpr qsizetype Large = 9 << 20;
    const struct {
        qsizetype Pad;
        QString (*Address)(const QString&, const QString&);
        bool IsPacked;
        int Status;
    } cases[] = {
        {Small, Settings::HttpUrl, false, 200},
        {Large, Settings::HttpUrl, false, 0},
        {Small, Settings::HttpsUrl, false, 200},
        {Large, Settings::HttpsUrl, false, 0},
        // A few kilobytes on the wire, and past the limit once unpacked.
        {Small, Settings::HttpUrl, true, 200},
        {Large, Settings::HttpUrl, true, 0},
        {Small, Settings::HttpsUrl, true, 200},
        {Large, Settings::HttpsUrl, true, 0},
    };
    for (const auto& [pad, address, isPacked, status] : cases) {
        Box.Server().Switch("fault", {{"path", TimePath}, {"mode", "none"}, {"pad", pad}, {"gzip", isPacked}});
        const Http::Response response = Await(Http::Send({.Url = address("Time", TimePath)}), 10s);
        EXPECT_EQ(response.Status, status) << pad << ' ' << isPacked << ' ' << address("Time", "").toStdString();
        // The padding comes on top of the real reply, so an accepted body is longer than the pad,
        // and a refused one must not deliver that much.
        EXPECT_EQ(response.Body.size() > pad, status == 200) << pad << ' ' << isPacked;
    }
}

TEST_F(Requests, ReachNothingOfflineAndNeverAFile)
{
    // The file exists, so an address that was followed would give a body.
    EXPECT_EQ(Await(Http::Send({.Url = "file://" + Runtime::ContentFolder() + "/settings.json"})).Body, "");
    Device().IsOnline = false;
    EXPECT_EQ(Await(Http::Send({.Url = Settings::HttpUrl("Time", TimePath)})).Status, 0);
}

} // namespace
