#include "core/security/security.h"
#include "journeys/setups.h"
#include "platform/data/files.h"

namespace {

Json ProfileOf(Player& player, const QString& clientId)
{
    const QByteArray text = Platform::ReadFile(player.DataFolder() + "/database.bytes").value();
    return ParseJson(Game::Utility::Security::DecryptData(clientId, text).value()).value();
}

TEST(Saves, TheFirstLaunchMakesAProfileThatARestartKeeps)
{
    Player player;
    player.Set("Coins", 20);
    player.Launch();
    SettleMenu(player);
    const auto clientId = player.Get("GameClinetId").get<QString>();
    const Json stamp = "1403/12/13   14:37:10";
    EXPECT_EQ(player.Get("GameRegister"), stamp);
    EXPECT_EQ(player.Get("ProfileReload"), Json("Active"));
    EXPECT_EQ(player.Events().Mentioning("request", "severtime.php").size(), 1U);
    player.Quit();

    Json profile = ProfileOf(player, clientId);
    EXPECT_EQ(profile["Coins"], Json(20));
    EXPECT_EQ(profile["GameRegister"], stamp);
    for (const char* deviceOnly : {"GameClinetId", "ProfileReload", "ProfileKeys", "TermsOfService",
                                   "UpdateResetContent", "LevelNewVersion2", "CloudStartup"})
        EXPECT_FALSE(profile.contains(deviceOnly)) << deviceOnly;

    player.Restart("2025-03-04T09:00:00");
    player.Launch();
    player.UntilScene("menu");
    player.Wait(3s);
    EXPECT_EQ(player.Get("GameClinetId"), Json(clientId));
    EXPECT_EQ(ProfileOf(player, clientId)["GameRegister"], stamp);
}

TEST(Saves, ASpendIsStoredAtOnceAndReachesTheFileSoonAfter)
{
    Player player;
    player.Set("Coins", 120);
    player.Set("H_Letter", 0);
    StartInLevel(player, 2);
    player.Wait(4s);
    const auto clientId = player.Get("GameClinetId").get<QString>();
    player.Tap("hint.letter");
    EXPECT_EQ(player.Get("Coins"), 20);
    EXPECT_EQ(ProfileOf(player, clientId)["Coins"], 120);

    player.Wait(3s);
    EXPECT_EQ(ProfileOf(player, clientId)["Coins"], 20);
}

TEST(Saves, AWinJustBeforeAKillStillReachesTheProfile)
{
    Player player;
    StartInLevel(player, 3);
    player.Wait(4s);
    const auto clientId = player.Get("GameClinetId").get<QString>();
    const Json won = CampaignRecord(4);
    player.Do("solve");
    for (int step = 0; step < 100 && player.Get("LevelData") != won; ++step)
        player.Wait(100ms);
    player.Kill();
    ASSERT_NE(ProfileOf(player, clientId)["LevelData"], won);

    player.Restart();
    player.Launch();
    player.UntilScene("menu");
    player.Wait(4s);
    EXPECT_EQ(ProfileOf(player, clientId)["LevelData"], won);
}

} // namespace
