/*
 * Tests the way game values travel between the local store and a cloud snapshot, as a list of keys
 * with typed texts such as [I]5 or [F]0.5. ReadDataAsk writes a delivered list into Prefs and
 * marks the connection as made; after that, changes in the game are gathered and stored once they
 * have paused.
 */
#include "core/cloud/google_play_profile.h"
#include "core/hub/game_center.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Cloud;
namespace Prefs = Platform::Prefs;

class SnapshotTest : public SandboxTest {
protected:
    GooglePlayProfile* Keeper = Show<GooglePlayProfile>(R"(GooglePlayProfile {
        profileName: ["Profile"]; variables: ["Zero", "Ratio", "Absent"]
        cloud: writer
        GooglePlaySaveView { id: writer; showLogs: true }
    })");
};

TEST_F(SnapshotTest, WritesADeliveredListIntoTheStore)
{
    // The first of two equal keys wins, so A is 5. A tag with an unreadable number (B) and an
    // empty value (E) write nothing, while an incomplete tag (D) is kept as plain text.
    const GameStoreList delivered{
        {{"A", "[I]5"}, {"A", "[I]6"}, {"B", "[I]x"}, {"C", "[F]0.5"}, {"D", "[I"}, {"E", ""}}};
    Await(Keeper->ReadDataAsk(ToJson(delivered)));

    EXPECT_EQ(Prefs::GetInt("A"), 5);
    EXPECT_EQ(Prefs::GetFloat("C"), 0.5F);
    EXPECT_EQ(Prefs::GetString("D"), "[I");
    EXPECT_FALSE(Prefs::HasKey("B") || Prefs::HasKey("E"));
    EXPECT_TRUE(GooglePlayProfile::SuccessfullyConnection());
}

TEST_F(SnapshotTest, StoresOnlyOnceConnectedAndAfterAQuietSpell)
{
    // Of the listed variables only Ratio reaches the snapshot: Zero holds 0 and Absent is not set.
    Prefs::Set("Zero", 0);
    Prefs::Set("Ratio", 1.5F);
    Keeper->Begin();
    GameCenter::Coins = 1;
    Wait(3s);
    EXPECT_FALSE(Prefs::HasKey("GoogleCloud"));

    // Even an empty delivery counts as a connection and lets storing begin.
    Await(Keeper->ReadDataAsk("{}"));
    for (const int coins : {2, 3}) {
        GameCenter::Coins = coins;
        // Each change starts the wait again. At the second check 3 seconds have passed since the
        // coins became 2, but only 1.5 since they became 3, so they are still not stored; one more
        // second is enough.
        Wait(1.5s);
        EXPECT_EQ(Prefs::GetString("GoogleCloud"), R"({"Variables":[{"key":"Ratio","value":"[F]1.5"}]})");
    }
    Wait(1s);
    EXPECT_EQ(GooglePlaySave::GetLastStore().Variables.back().value, "[I]3");
}

} // namespace
