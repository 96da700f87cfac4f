#include "core/security/security.h"
#include "journeys/setups.h"
#include "platform/data/files.h"

#include <QFile>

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

TEST(Saves, ADamagedStoreGoesOnFromTheProfile)
{
    // As a failing disk or a copy cut short leaves the store while the game is closed.
    const std::vector<std::pair<const char*, std::function<void(QFile&)>>> damages{
        {"cut in half", [](QFile& store) { store.resize(store.size() / 2); }},
        {"cut to nothing", [](QFile& store) { store.resize(0); }},
        {"8 bytes over the second page",
         [](QFile& store) {
             store.seek(4096);
             store.write(QByteArray(8, '\xa5'));
         }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        Player player;
        StartAtMenu(player, 6);
        player.Tap("menu.shop");
        player.Tap("shop.buy.1");
        player.Tap("sheet.pay");
        player.UntilText("خرید با موفقیت انجام شد");
        player.Tap("reward.verify");
        player.Wait(2s);
        player.Do("advance");
        const Json clientId = player.Get("GameClinetId");
        std::map<std::string, Json> progress;
        for (const char* key : {"Coins", "LevelData", "VerifyProducts", "GrantedPurchases", "H_Letter"})
            progress[key] = player.Get(key);
        ASSERT_EQ(progress["LevelData"], Json(CampaignRecord(7)));
        ASSERT_FALSE(progress["GrantedPurchases"].is_null());
        player.Quit();

        QFile store(player.DataFolder() + "/prefs.sqlite");
        ASSERT_TRUE(store.open(QFile::ReadWrite));
        apply(store);
        store.close();

        player.Restart();
        player.Launch();
        SettleMenu(player);
        EXPECT_EQ(player.TextOf("menu.coins"), QString::number(progress["Coins"].get<int>()));
        for (const auto& [key, value] : progress)
            EXPECT_EQ(player.Get(QString::fromStdString(key)), value) << key;
        EXPECT_EQ(player.Get("GameClinetId"), clientId);
        EXPECT_TRUE(QFile::exists(player.DataFolder() + "/prefs.sqlite.damaged"));
        player.Do("advance");
        EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(8)));
    }
}

} // namespace
