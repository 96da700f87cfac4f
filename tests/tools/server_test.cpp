/*
 * Runs the local server inside the test process and talks to it over real connections, as a client
 * would. The server writes a settings file for its clients, from which the fixture takes the
 * addresses, secrets and certificate for its requests. Restart replaces the server but keeps the
 * data folder, so whatever a test finds afterwards was stored on disk. Time and faults are set by
 * direct calls on the server object, while the results are mostly read from its replies.
 */
#include "server/files.h"
#include "server/local_server.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <future>

namespace {

using namespace std::chrono_literals;
using Server::Json;
using testing::HasSubstr;
using testing::StartsWith;

const std::string TimePath = "/server/severtime.php";

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() { Restart(); }

    static LocalServer::Options OptionsFor(const QTemporaryDir& data, int firstPort = 0)
    {
        const QString content = QCoreApplication::applicationDirPath() + "/content";
        return {data.path(), content, content + "/settings.json", firstPort};
    }

    void Restart()
    {
        // emplace destroys the running server before it builds the next, so two never share the
        // folder here. The settings are read again because the new server may have other
        // addresses.
        server_.emplace(OptionsFor(data_));
        settings_ = SettingsOf(*server_);
    }

    Json SettingsOf(const LocalServer& server) const
    {
        // Each call overwrites client.json, also when it is asked about a second server; settings_
        // is unharmed, since it is a parsed copy.
        server.WriteClientSettings(data_.filePath("client.json"));
        return Server::ReadJson(data_.filePath("client.json").toStdString());
    }

    /// Verifies the server's certificate, as the game does.
    httplib::Client Connect(const char* host = "MirrorA", const char* scheme = "Https") const
    {
        httplib::Client client(settings_["Hosts"][host][scheme].get<std::string>());
        client.set_ca_cert_path(settings_["TrustedCertificate"].get<std::string>());
        // Sends paths exactly as written, so that sequences such as %2e%2e and %00 reach the
        // server without being encoded a second time.
        client.set_url_encode(false);
        return client;
    }

    Json Get(const std::string& path) const { return Json::parse(Connect().Get(path).value().body); }

    std::string Post(const std::string& path, const char* field, const Json& data) const
    {
        const httplib::MultipartFormDataItems form{{"Secret", settings_["ServerSecret"]}, {field, data.dump()}};
        return Connect().Post(path, form).value().body;
    }

    std::string MailCode(const std::string& address) const
    {
        // The server does not need a mailbox: it adds the message to outbox.jsonl, where the code
        // can be read.
        EXPECT_EQ(Post("/gamedata/email/sendmail.php", "EmailData", {{"Email", address}}),
                  "MailSent To " + address);
        const auto outbox =
            QByteArray::fromStdString(*Server::ReadFile(data_.filePath("outbox.jsonl").toStdString()));
        // The newest mail is the last line. Without trimming, a closing line break would make the
        // last piece of the split empty.
        return Json::parse(outbox.trimmed().split('\n').last().toStdString())["Code"];
    }

    bool CheckCode(const std::string& client, const std::string& code) const
    {
        // The address is fixed, so the code must come from MailCode for the same address.
        return Post("/gamedata/email/checkcode.php", "CodeData",
                    {{"Email", "a@b.ir"}, {"ClientId", client}, {"Code", code}}) == "CodeAccepted";
    }

    Json Profile(const char* type, const char* client, const char* data) const
    {
        return Json::parse(
            Post("/gamedata/velmorinta/profiledata.php", "GameData",
                 {{"RequestType", type}, {"Email", "a@b.ir"}, {"ClientId", client}, {"Data", data}}));
    }

    /// Null when the server refuses.
    Json Challenge(const char* type, const Json& data) const
    {
        // The friends' service has a secret of its own; the mail form refuses this one.
        const httplib::MultipartFormDataItems form{
            {"Secret", settings_["FriendsSecret"]}, {"Type", type}, {"Data", data.dump()}};
        const std::string body = Connect().Post("/velmorinta/playfriends/playgame.php", form).value().body;
        return body.empty() ? Json() : Json::parse(body);
    }

    void AwaitHanging(int count) const
    {
        // Requests arrive and leave on other threads, so the count is polled. 5000 tries of at
        // least 1 ms give it five seconds or more before the assertion fails.
        for (int tries = 0; tries < 5000 && server_->HangingRequests() != count; ++tries)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(server_->HangingRequests(), count);
    }

    // Declared first and so destroyed last: the server has stopped before its folder is removed.
    QTemporaryDir data_;
    std::optional<LocalServer> server_;
    Json settings_;
};

TEST(ServerFiles, ReadNoJsonLargerThanAnyThatTheSettingsOrTheServerHold)
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("settings.json").toStdString();
    // Creates the empty file that resize_file needs.
    std::ofstream(path).close();
    // 64 << 20 is 67108864, so the file has 67108865 bytes. Setting the length avoids building
    // that much content in memory.
    std::filesystem::resize_file(path, (64 << 20) + 1);
    EXPECT_THAT([&path] { Server::ReadJson(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is too large to be JSON")));
}

TEST_F(LocalServerTest, BothMirrorsTellTheHeldTimeOverBothSchemes)
{
    server_->SetNow({{2025, 3, 3}, {14, 37, 10}});
    for (const char* mirror : {"MirrorA", "MirrorB"})
        for (const char* scheme : {"Http", "Https"})
            EXPECT_THAT(Connect(mirror, scheme).Get(TimePath).value().body,
                        HasSubstr(R"("LocalTime":"2025-03-03 14:37:10")"));
}

TEST_F(LocalServerTest, GivesWayWhenItsPortIsInUse)
{
    const std::string taken = settings_["Hosts"]["MirrorA"]["Http"];
    // The last colon of the address stands before the port, so the text after it is the number.
    // The fixture's server is still running and holds that port.
    const LocalServer second(OptionsFor(data_, std::stoi(taken.substr(taken.rfind(':') + 1))));
    EXPECT_NE(SettingsOf(second)["Hosts"]["MirrorA"]["Http"], taken);
}

TEST_F(LocalServerTest, ServesOnlyWhatLiesInItsFolder)
{
    for (const char* path : {"/server/velmorinta/myket_message.json", "/velmorinta/dailygame.json", "/privacy",
                             "/server/velmorinta/contents/sound/sound_phone.mp3"})
        EXPECT_EQ(Connect().Get(path).value().status, 200) << path;
    // These try to climb out of the folder, plainly and percent-encoded, to name an absolute path
    // and a bare folder, and to hide a suffix behind a null byte. The last asks for a thirteenth
    // month.
    for (const char* path :
         {"/../../settings.json", "/%2e%2e/pools/gifts.json", "//etc/passwd", "/server", "/privacy.html%00.jpg",
          "/server/velmorinta/dailygame/calendar/1403/140313/14031301.json"})
        EXPECT_EQ(Connect().Get(path).value().status, 404) << path;
}

TEST_F(LocalServerTest, FormsNeedTheSecretTlsAndSense)
{
    const auto status = [&](const char* scheme, const std::string& secret, const char* data) {
        const httplib::MultipartFormDataItems form{{"Secret", secret}, {"EmailData", data}};
        return Connect("Profile", scheme).Post("/gamedata/email/sendmail.php", form).value().status;
    };
    // Each request has one thing wrong, so the status can be traced to it: another service's
    // secret, a connection without TLS, then JSON that does not parse.
    EXPECT_EQ(status("Https", settings_["FriendsSecret"], "{}"), 403);
    EXPECT_EQ(status("Http", settings_["ServerSecret"], "{}"), 403);
    EXPECT_EQ(status("Https", settings_["ServerSecret"], "{"), 400);
}

TEST_F(LocalServerTest, AProfileGoesOnlyToDevicesThatReadTheMail)
{
    const std::string code = MailCode("a@b.ir");
    ASSERT_TRUE(CheckCode("phone", code));
    EXPECT_EQ(Profile("AutoRead", "phone", "first")["Restory"], false);
    Profile("Update", "phone", "second");
    // The profile, and the fact that the code has been used, must both survive on disk.
    Restart();

    EXPECT_FALSE(CheckCode("tablet", code)) << "a code works once";
    EXPECT_EQ(Profile("AutoRead", "tablet", "")["Error"], -40);
    EXPECT_EQ(Profile("Update", "tablet", "vandalised")["Error"], -40);

    ASSERT_TRUE(CheckCode("tablet", MailCode("a@b.ir")));
    Json restored = Profile("AutoRead", "tablet", "fresh");
    EXPECT_EQ(restored["Restory"], true);
    // Neither the refused "vandalised" nor the "fresh" sent with this very request has replaced
    // what the phone stored last.
    EXPECT_EQ(restored["Data"], "second");
    EXPECT_EQ(restored["ServerId"], "phone");
}

TEST_F(LocalServerTest, ACodeCannotBeGuessedAtLength)
{
    const std::string code = MailCode("a@b.ir");
    // Five wrong guesses use the code up, so that even the right one is refused below.
    for (const char* guess : {"", "1", "2", "3", "4"})
        EXPECT_FALSE(CheckCode("thief", guess));
    EXPECT_FALSE(CheckCode("thief", code));
}

TEST_F(LocalServerTest, AGiftIsGivenOncePerDevice)
{
    const auto redeem = [&](const char* code, const char* device) {
        return Post("/gamedata/velmorinta/gifts.php", "GameData",
                    {{"Code", code}, {"Info", {{"DeviceId", device}}}});
    };
    EXPECT_THAT(redeem("welcome", "phone"), HasSubstr("Coins"));
    Restart();
    // The same gift in other letters: case does not matter, and the first redemption is remembered
    // across the restart. Another device can still have it.
    EXPECT_THAT(redeem("WELCOME", "phone"), StartsWith("Error::"));
    EXPECT_THAT(redeem("WELCOME", "tablet"), HasSubstr("Coins"));
    EXPECT_THAT(redeem("NOSUCHCODE", "tablet"), StartsWith("Error::"));
}

TEST_F(LocalServerTest, AFriendsCodeCanBeEnteredOnce)
{
    const auto ask = [&](const char* type, const Json& own, const Json& entered = nullptr) {
        return Json::parse(Post("/invitation/velmorinta/invitedata.php", "GameData",
                                {{"RequestType", type}, {"UserCode", own}, {"EnterCode", entered}}));
    };
    // Asking with no code of one's own brings a new one, so these two calls stand for two players.
    const Json host = ask("ReadOnly", nullptr)["UserCode"];
    const Json guest = ask("ReadOnly", nullptr)["UserCode"];
    // Nobody can enter their own code, and this refusal does not use up the guest's one entry.
    EXPECT_LT(ask("EnterCode", guest, guest)["Error"], 0);
    EXPECT_EQ(ask("EnterCode", guest, host)["Success"], true);
    EXPECT_LT(ask("EnterCode", guest, host)["Error"], 0);
    // The refused second entry has not been counted for the host.
    EXPECT_EQ(ask("ReadOnly", host)["Registered"], 1);
}

TEST_F(LocalServerTest, ChallengesOutliveARestartAndAreDealtToOthers)
{
    const Json code = Challenge("Register", {{"Reply", "سماور"}, {"DeviceId", "maker"}})["Code"];
    Restart();
    EXPECT_EQ(Challenge("User", {{"Code", code}})["Reply"], "سماور");
    EXPECT_TRUE(Challenge("User", {{"Code", "NOSUCH"}}).is_null());

    const auto isDealtTo = [&](const char* device) {
        // A deal is random and may bring another challenge, so up to twenty are drawn before the
        // answer is no.
        for (int deal = 0; deal < 20; ++deal)
            if (Challenge("UserRandom", {{"Code", "S5AW89"}, {"DeviceId", device}})["Code"] == code)
                return true;
        return false;
    };
    EXPECT_FALSE(isDealtTo("maker"));
    EXPECT_TRUE(isDealtTo("friend"));
    // After one report the challenge is no longer dealt, even to the device that has just received
    // it.
    EXPECT_EQ(Challenge("UserReport", {{"Code", code}})["Code"], code);
    EXPECT_FALSE(isDealtTo("friend"));
}

TEST_F(LocalServerTest, EachDayHasItsOwnPuzzlesAcrossTheNewYear)
{
    for (const std::string mode : {"/server/velmorinta/dailypassword", "/server/velmorinta/dailygame"}) {
        // 1403 is a leap year in the Persian calendar, so 30 Esfand exists and the next day is 1
        // Farvardin 1404. The same day must give the same puzzle twice, and its neighbour another.
        const Json leapDay = Get(mode + "/calendar/1403/140312/14031230.json");
        EXPECT_EQ(leapDay, Get(mode + "/calendar/1403/140312/14031230.json"));
        EXPECT_NE(leapDay, Get(mode + "/calendar/1404/140401/14040101.json"));
    }
}

TEST_F(LocalServerTest, OffersAreCurrentOnAnyDayAndHaveTheirPictures)
{
    const QCalendar persian(QCalendar::System::Jalali);
    // Six evenings, 18 to 23 March, take the clock across the Persian new year, where the year,
    // month and day of an offer's start all change.
    for (QDateTime now({2031, 3, 18}, {23, 0}); now.date().day() < 24; now = now.addDays(1)) {
        server_->SetNow(now);
        for (Json offers = Get("/server/velmorinta/offer/offers.json"); Json & offer : offers["Pack"]) {
            const QStringList day = QString::fromStdString(offer["BeginTime"]).split('/');
            const QDateTime begin = QDate(day[0].toInt(), day[1].toInt(), day[2].toInt(), persian).startOfDay();
            // Both ends count as current. An offer of 48 hours, for instance, ends 172800 seconds
            // after the start of its first day.
            EXPECT_TRUE(begin <= now && now <= begin.addSecs(offer["FinishHours"].get<qint64>() * 3600)) << offer;
            for (const std::string url : {offer["IconURL"], offer["BannerURL"]})
                EXPECT_EQ(Connect().Get(url.substr(url.find("/server/"))).value().status, 200) << url;
        }
    }
}

TEST_F(LocalServerTest, TheTrackerRedirectsToWebLinksOnly)
{
    const auto follow = [&](const std::string& link) {
        // The client does not follow redirects unless told to, so the header can be read here; it
        // is empty when there is none.
        return Connect().Get("/trackers?url=" + link + "&game=velmorinta").value().get_header_value("Location");
    };
    EXPECT_EQ(follow("https://a.example/x"), "https://a.example/x");
    // Once encoded, the link's own ? and & belong to the link, and the game parameter after it
    // does not.
    EXPECT_EQ(follow("https%3A%2F%2Fa.example%2Fx%3Fb%3D1%26c%3D2"), "https://a.example/x?b=1&c=2");
    EXPECT_EQ(follow("javascript:alert(1)"), "");
}

TEST_F(LocalServerTest, AFaultHitsOnlyItsPathAndMirrorUntilLifted)
{
    server_->Switch("fault", {{"path", "severtime"}, {"mirror", "A"}, {"mode", "fail"}});
    // Names no mirror, so it is not bound to one, and stands beside the first fault without
    // replacing it.
    server_->Switch("fault", {{"path", "dailygame.json"}, {"mode", "patch"}, {"body", {{"Active", false}}}});
    EXPECT_EQ(Connect().Get(TimePath).value().status, 500);
    EXPECT_EQ(Connect("MirrorB").Get(TimePath).value().status, 200);
    Json patched = Get("/velmorinta/dailygame.json");
    // The patch changes the field it names and leaves the rest of the reply as it was.
    EXPECT_TRUE(patched["Active"] == false && patched.contains("PuzzleRewards"));

    // Null lifts every fault at once.
    server_->Switch("fault", nullptr);
    EXPECT_EQ(Connect().Get(TimePath).value().status, 200);
    EXPECT_THROW(server_->Switch("fault", {{"mode", "explode"}}), std::invalid_argument);
    EXPECT_THROW(server_->Switch("profileError", "many"), std::invalid_argument);
}

TEST_F(LocalServerTest, AHungRequestCountsWhileItsClientWaitsAndNeverDelaysTheStop)
{
    server_->Switch("fault", {{"mode", "hang"}});
    httplib::Client impatient = Connect();
    httplib::Client patient = Connect();
    // Long enough that this client is still waiting when the server stops.
    patient.set_read_timeout(60s);
    // The reply is not looked at, because stopping the client leaves none. Both clients are
    // declared before the futures, whose destructors wait for the threads that use them.
    const auto first = std::async(std::launch::async, [&] { impatient.Get(TimePath); });
    auto second = std::async(std::launch::async, [&] { return patient.Get(TimePath).value().status; });
    AwaitHanging(2);
    impatient.stop();
    AwaitHanging(1);
    // Stopping answers the request that still hangs with 504 instead of waiting for its client to
    // give up.
    server_.reset();
    EXPECT_EQ(second.get(), 504);
}

} // namespace
