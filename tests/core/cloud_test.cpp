/*
 * Drives the cloud manager against the sandbox's server through linking, uploads, restores and
 * refusals. The fixture's callbacks collect the toasts, dialogs, reports and busy state, Link
 * signs in with the code found in the server's outbox, and Fault changes how profile requests are
 * answered. What was uploaded is read back from the recorded requests, so the tests compare what
 * was sent and not what the manager believes.
 */
#include "core/cloud/cloud_manager.h"
#include "core/cloud/game_cloud.h"
#include "core/hub/game_center.h"
#include "core/security/security.h"
#include "core/store/game_profile.h"
#include "platform/data/files.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/device/app_events.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Cloud;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
namespace Security = Game::Utility::Security;

// Serves both as the ServerId of an offered save and as the key it is enciphered with; the two
// must agree for the save to be readable.
const QString OtherDevice(32, 'a');

class CloudTest : public SandboxTest {
protected:
    CloudTest()
    {
        Platform::Desktop::InstallAnalytics();
        Manager->WaitCallback = [this](bool on) { IsBusy = on; };
        Manager->PopupCallback = [this](const QString& text) { Toasts.push_back(text); };
        Manager->EventCallback = [this](const QString&, const QString& name) { Reported.push_back(name); };
        Manager->DialogCallback = [this](const QString& title, auto&&...) { Asked.push_back(title); };
    }

    void Link()
    {
        // The capital is deliberate: the tests expect GetEmail to return the address in lower
        // case.
        Await(Manager->OnCheckEmail("Velmorinta", "A@b.com"));
        // The whole outbox is parsed as one JSON value, so Link works only while it holds a single
        // message.
        const QString outbox = Folder.filePath("server/outbox.jsonl");
        Manager->OnCheckCode(
            ParseJson(Platform::ReadFile(outbox, 64 << 20).value()).value()["Code"].get<QString>());
        Wait(4s);
    }

    void Fault(Json fault)
    {
        // Limits the fault to profile requests, so that one set before Link leaves the email and
        // code steps alone.
        fault["path"] = "profiledata.php";
        Box.Server().Switch("fault", fault);
    }

    void OfferRestore(const QString& data)
    {
        Fault({{"mode", "patch"}, {"body", {{"Restory", true}, {"ServerId", OtherDevice}, {"Data", data}}}});
    }

    void SaveAndCheckpoint(int coins)
    {
        GameCenter::Coins = coins;
        Wait(3s);
        Checkpoint();
    }

    void Checkpoint()
    {
        GameCloud::Instance()->CustomCheckpoint(1);
        Wait(3s);
    }

    /// Each request's type and the coins in its profile.
    std::vector<std::string> Uploads()
    {
        std::vector<std::string> uploads;
        for (const Json& request : Events().Mentioning("request", "profiledata.php")) {
            const Json sent = ParseJson(request["form"]["GameData"].get<QString>()).value();
            // The profile is deciphered with the ClientId sent beside it. The resulting entry
            // reads like "Update 3".
            const auto profile =
                Security::DecryptData(sent["ClientId"].get<QString>(), sent["Data"].get<QString>());
            uploads.push_back(sent["RequestType"].get<std::string>() + ' ' +
                              ParseJson(profile.value()).value()["Coins"].dump());
        }
        return uploads;
    }

    CloudManager* Manager = Show<CloudManager>("CloudManager {}");
    Dialogs Texts;
    bool IsBusy = false;
    std::vector<QString> Toasts;
    std::vector<QString> Reported;
    std::vector<QString> Asked;
};

// Four attempts give four dialogs and four toasts: a malformed address and an unreadable reply
// both ask for the email again, the good address leads to the code dialog, and the wrong code
// repeats it. The checkpoint uploads nothing, since no address has been linked.
TEST_F(CloudTest, AsksAgainAfterEachMistake)
{
    Await(Manager->OnCheckEmail("Velmorinta", "nobody"));
    Box.Server().Switch("fault", {{"mode", "rubbish"}});
    Await(Manager->OnCheckEmail("Velmorinta", "a@b.com"));
    Box.Server().Switch("fault", nullptr);
    Await(Manager->OnCheckEmail("Velmorinta", "a@b.com"));
    Await(Manager->OnCheckCode("1"));
    SaveAndCheckpoint(1);

    EXPECT_THAT(Asked, ElementsAre(Texts.EmailTitle, Texts.EmailTitle, Texts.CodeTitle, Texts.CodeTitle));
    EXPECT_THAT(Toasts,
                ElementsAre(Texts.IncorrectEmail, Texts.ServerError, Texts.SendCodeMessage, Texts.IncorrectCode));
    EXPECT_FALSE(IsBusy);
    EXPECT_THAT(Uploads(), ElementsAre());
}

// Link sends "AutoRead 1". The 2 is replaced by 3 before a checkpoint and is never sent. The first
// "Update 3" fails, the next checkpoint repeats it, and the last one has nothing new to send.
TEST_F(CloudTest, UploadsTheNewestProfileAtACheckpointAndAgainAfterAFailure)
{
    GameCenter::Coins = 1;
    Link();
    EXPECT_THAT(Reported, Contains("Cloud_Save_Successfully"));
    EXPECT_EQ(GameCloud::Instance()->GetEmail(), "a@b.com");

    GameCenter::Coins = 2;
    Wait(1s);
    Fault({{"mode", "fail"}});
    SaveAndCheckpoint(3);
    Fault({{"mode", "none"}});
    Checkpoint();
    Checkpoint();
    EXPECT_THAT(Uploads(), ElementsAre("AutoRead 1", "Update 3", "Update 3"));
}

// The expected counts include Link's own upload. Scene 2 is not on the server's list and adds
// nothing, the first load of scene 3 adds nothing either, and its second load brings the total to
// 2.
TEST_F(CloudTest, LoadsOfTheServersScenesForceACheckpoint)
{
    Fault({{"mode", "patch"}, {"body", {{"ServerUpdate", {{"Scene", {3}}}}}}});
    GameCenter::Coins = 1;
    Link();
    GameCenter::Coins = 2;
    for (const auto& [scene, uploads] : {std::pair(2, 1U), std::pair(3, 1U), std::pair(3, 2U)}) {
        emit Platform::AppEvents::Instance() -> SceneLoaded(scene);
        Wait(4s);
        EXPECT_EQ(Uploads().size(), uploads);
    }
}

// The profile with 1 coin was saved before the restore. Sending it as an update afterwards would
// overwrite the 900 coins on the server.
TEST_F(CloudTest, ARestoreIsNotUndoneByAnOlderProfile)
{
    OfferRestore(Security::EncryptData(OtherDevice, R"({"Coins":900})").value());
    GameCenter::Coins = 1;
    Link();
    EXPECT_THAT(Reported, Contains("Cloud_Restory_Successfully"));
    EXPECT_EQ(GameCenter::Coins, 900);
    EXPECT_FALSE(IsBusy);

    Fault({{"mode", "none"}});
    Checkpoint();
    EXPECT_THAT(Uploads(), Not(Contains("Update 1")));
}

TEST_F(CloudTest, AnAddressInAnErrorKeepsTheLinkAndStaysOutOfTheReports)
{
    Link();
    // The address is written with other capitals than the linked one, so the report is named
    // Cloud_Busy only if the address is cut out regardless of case.
    Fault({{"mode", "reply"}, {"body", {{"Error", -40}, {"Message", "Busy A@B.com"}}}});
    SaveAndCheckpoint(1);
    EXPECT_EQ(GameCloud::Instance()->GetEmail(), "a@b.com");
    EXPECT_FALSE(Events().Matching("analytics", {{"name", "Cloud_Busy"}}).empty());

    Box.Server().Switch("profileError", -40);
    SaveAndCheckpoint(2);
    EXPECT_TRUE(GameCloud::Instance()->GetEmail().isNull());
}

class CloudRefusalTest : public CloudTest, public testing::WithParamInterface<std::pair<int, size_t>> {};

TEST_P(CloudRefusalTest, StopsUploadsForTheRun)
{
    const auto [code, requests] = GetParam();
    Link();
    // Drops Link's upload, so that the count covers the checkpoints below.
    Events().Clear();
    Box.Server().Switch("profileError", code);
    // Four rounds are one more than the larger expected count, so the stop shows for both codes:
    // after 1 request for -80 and after 3 for -7.
    for (int coins = 0; coins < 4; ++coins)
        SaveAndCheckpoint(coins);
    EXPECT_EQ(Uploads().size(), requests);
}

INSTANTIATE_TEST_SUITE_P(Codes, CloudRefusalTest, testing::Values(std::pair(-80, 1), std::pair(-7, 3)));

class FirstRequestTest : public CloudTest, public testing::WithParamInterface<const char*> {};

// A first request that ends badly must leave the coins alone and the device unconfirmed: the next
// upload is "AutoRead 2" again, and "Update 3" follows only after that one succeeds.
TEST_P(FirstRequestTest, EndsInAnErrorAndIsRepeatedBeforeAnyUpdate)
{
    GameCenter::Coins = 1;
    Json fault = Json::parse(GetParam());
    // A profile written out in the row is sent as the server sends one: enciphered by the device that uploaded it.
    if (Json& body = fault["body"]; body.contains("Data") && body["Data"].is_object()) {
        body["ServerId"] = OtherDevice;
        body["Data"] = Security::EncryptData(OtherDevice, QString::fromStdString(body["Data"].dump())).value();
    }
    Fault(fault);
    Link();
    EXPECT_FALSE(IsBusy);
    EXPECT_EQ(Toasts.back(), Texts.ServerError);
    EXPECT_THAT(Reported, Not(Contains(testing::AnyOf("Cloud_Save_Successfully", "Cloud_Restory_Successfully"))));
    EXPECT_EQ(GameCenter::Coins, 1);

    Fault({{"mode", "none"}});
    SaveAndCheckpoint(2);
    EXPECT_EQ(GameCenter::Coins, 2) << "the first upload may have arrived, but must not come back as a restore";
    SaveAndCheckpoint(3);
    EXPECT_THAT(Uploads(), ElementsAre("AutoRead 1", "AutoRead 2", "Update 3"));
}

// In the last two rows the 900 coins are enciphered correctly, so it is the wrong ClientId or
// Email alone that must keep them out.
INSTANTIATE_TEST_SUITE_P(
    Faults, FirstRequestTest,
    testing::Values(R"({"mode":"fail"})", R"({"mode":"rubbish"})", R"({"mode":"patch","body":{"Error":-1}})",
                    R"({"mode":"patch","body":{"ClientId":"other"}})",
                    R"({"mode":"patch","body":{"Restory":true,"Data":""}})",
                    // Another person's save, offered to another device or another address.
                    R"({"mode":"patch","body":{"Restory":true,"ClientId":"other","Data":{"Coins":900}}})",
                    R"({"mode":"patch","body":{"Restory":true,"Email":"c@d.com","Data":{"Coins":900}}})"));

} // namespace
