#include "journeys/endurance/wanderer.h"

namespace {

/// Something that a kill may interrupt. Afterwards the store is as if it had run to its end or, unless the player
/// has `Earned` it, as if it had not begun.
struct Deed {
    const char* Name;
    int Level;
    /// The last step sets it off.
    Steps Opening;
    Seconds Length;
    bool Earned = false;
    /// The keys that record it, beside the balances.
    QStringList Marks = {};
    Steps Recovery = {};
    Json Save = Json::object();
    /// The prize may be drawn anew, so only its arrival is compared.
    bool IsDrawn = false;
};

void PrintTo(const Deed& deed, std::ostream* out)
{
    *out << deed.Name;
}

Steps AllButLast(const Steps& steps)
{
    return steps.first(steps.size() - 1);
}

const Deed Deeds[]{
    {"Win", 12, {"menu.play", "level.play", "open board", "solve"}, 4s, true, {"LevelData"}},
    {"Purchase", 12, {"menu.shop", "shop.buy.1", "sheet.pay"}, 1s, true, {"VerifyProducts"}, RestorePurchases},
    {"DailyBonus", 12, {"bonus.claim"}, 3s, true, {"DailyBonusCounter"}, {}, {{"GameDailyBouns", ""}}},
    {"CloudRestore",
     2,
     AllButLast(Errands().at("cloud")),
     4s,
     false,
     {"LevelData"},
     {"wait 4000", "world now 2025-03-03T15:00:00", "wait 4000"}},
    {"Chest", 11, {"menu.play", "level.chest", "keyChest.box.1"}, 4s, false, {"KeyBar"}},
    {"Gift", 12, AllButLast(Errands().at("gift")), 3s},
    {"VictoryVideo",
     4,
     {"menu.play", "level.play", "open board", "solve", "victory.video", "sheet.watch"},
     3s,
     false,
     {"VideoAdsCoinsDaily"}},
    {"GoldenSpin",
     12,
     {"menu.wheel", "wheel.golden", "goldWheel.buy", "sheet.pay"},
     8s,
     true,
     {"Spinner", "VerifyProducts"},
     RestorePurchases,
     Json::object(),
     true},
};

class Kills : public testing::TestWithParam<Deed> {
protected:
    struct Outcome {
        Json Before;
        Json After;
    };

    static Json Holdings(Player& player)
    {
        Json holdings;
        for (const char* key : Balances)
            holdings[key] = player.Get(key);
        if (GetParam().IsDrawn)
            holdings = {{"HasPrize", std::ranges::any_of(holdings, [](const Json& held) { return held > 0; })}};
        for (const QString& key : GetParam().Marks)
            holdings[key.toStdString()] = player.Get(key);
        return holdings;
    }

    /// Leaves a save further on, with 777 coins, in the cloud.
    static void SaveElsewhere(const QString& server)
    {
        Player other({.Seed = 2, .ServerFolder = server});
        other.Set("Coins", 777);
        StartAtMenu(other, 4);
        EXPECT_TRUE(Wanderer(other).Run("cloud"));
    }

    /// Plays the deed, with a kill so long after its last step if one is given.
    static Outcome Play(std::optional<Seconds> kill)
    {
        const Deed& deed = GetParam();
        const QTemporaryDir server;
        if (deed.Opening.contains("menu.cloud"))
            SaveElsewhere(server.path());

        Player player({.ServerFolder = server.path()});
        Wanderer wanderer(player);
        PutAtLevel(player, deed.Level);
        for (const char* key : Balances)
            player.Set(key, 0);
        for (const auto& [key, value] : deed.Save.items())
            player.Set(QString::fromStdString(key), value);
        player.Launch();
        SettleMenu(player, deed.Opening.first());

        EXPECT_TRUE(wanderer.Follow(AllButLast(deed.Opening)));
        const Json before = Holdings(player);
        EXPECT_TRUE(wanderer.Follow({deed.Opening.last()}));
        player.Wait(kill.value_or(deed.Length));
        if (kill) {
            player.Kill();
            player.Restart("2025-03-03T14:45:00");
            player.Launch();
            wanderer.ReachMenu();
            EXPECT_TRUE(wanderer.Follow(deed.Recovery));
        }
        player.Wait(deed.IsDrawn ? deed.Length : 0s);
        wanderer.ReachMenu();
        player.Quit();
        player.Restart();
        return {before, Holdings(player)};
    }
};

TEST_P(Kills, NothingIsLostOrPaidTwice)
{
    const Outcome whole = Play(std::nullopt);
    ASSERT_NE(whole.Before, whole.After);

    std::mt19937 random(7);
    for (int kill = 0; kill < (IsLongRun() ? 25 : 1); ++kill) {
        // Most happens in the first frames.
        const double share = std::pow(random() % 1000 / 1000.0, 3);
        const Seconds moment = GetParam().Length * share;
        const Json after = Play(moment).After;
        EXPECT_TRUE(after == whole.After || (!GetParam().Earned && after == whole.Before))
            << "Killed after " << moment.count() << " s: " << after << "\nLeft alone: " << whole.After;
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, Kills, testing::ValuesIn(Deeds), testing::PrintToStringParamName());

} // namespace
