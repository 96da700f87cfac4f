#include "journeys/endurance/wanderer.h"
#include "platform/data/files.h"

namespace {

constexpr int Level = 12;
/// Only the purchase gives erasers: p_2 gives three.
constexpr int PurchasedErasers = 3;
/// Only the gift code gives rings: YALDA gives twenty.
constexpr int GiftedRings = 20;
const QString Succeeded = "خرید با موفقیت انجام شد";
const QString RefusedSale = "The store could not write the sale down";

bool IsOwned(const Player& player)
{
    const auto ledger = Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20);
    return ledger && ledger->contains("p_2");
}

/// What one run of the deeds saw. Unarmed, it counts the writes from the moment when a fault would be armed.
struct Outcome {
    int Writes = 0;
    /// The write count once the won level had been stored.
    int WinStored = 0;
    Json Won;
    int Rings = 0;
    bool WasToldOfSuccess = false;
};

/// Whether the game sent the gift code, which the server then strikes off.
bool IsCodeSpent(Player& player)
{
    return !player.Events().Mentioning("request", "gifts.php").empty();
}

/// Which fourth of the writes to fail, so that ctest can run the four side by side; and whether the disk stays
/// full.
class WriteFaults : public testing::TestWithParam<std::tuple<int, bool>> {
protected:
    /// A daily bonus, a purchase of p_2, a level won and a gift code, with the nth write refused, and all after it
    /// if `lasting`.
    static Outcome Play(Player& player, std::optional<int> nth, bool lasting = false)
    {
        Wanderer wanderer(player);
        PutAtLevel(player, Level);
        for (const char* key : Balances)
            player.Set(key, 0);
        player.Set("GameDailyBouns", "");
        player.Launch();
        SettleMenu(player, "bonus.claim");
        // Disarming answers how many writes there have been.
        const auto writes = [&player] { return player.Do("world writeFault null")["writes"].get<int>(); };
        const int start = writes();
        if (nth)
            player.World("writeFault", {{"nth", *nth}, {"lasting", lasting}});
        const auto done = [&] { return nth ? 0 : writes() - start; };
        Outcome run;
        wanderer.Follow({"bonus.claim"});
        wanderer.ReachMenu();
        wanderer.Follow({"menu.shop", "shop.buy.2", "sheet.pay", "wait 1500"});
        run.WasToldOfSuccess = player.SeesText(Succeeded);
        wanderer.ReachMenu();
        if (wanderer.Follow({"menu.play", "level.play", "open board", "solve"})) {
            player.Wait(1s);
            run.WinStored = done();
            run.Won = player.Get("LevelData");
        }
        wanderer.ReachMenu();
        // Last, since a level may spend rings.
        wanderer.Follow({"menu.gift", "dialog.input", "input dialog.input YALDA", "dialog.verify", "wait 1500"});
        wanderer.ReachMenu();
        run.Writes = done();
        run.Rings = player.Get("Rings").get<int>();
        player.Quit();
        return run;
    }
};

TEST_P(WriteFaults, ARefusedWriteCostsNoPurchaseTwiceAndNoSavedWin)
{
    Outcome whole;
    {
        Player player;
        whole = Play(player, std::nullopt);
    }
    ASSERT_TRUE(whole.WasToldOfSuccess);
    ASSERT_GT(whole.WinStored, 0);
    ASSERT_EQ(whole.Rings, GiftedRings);

    const auto [fourth, lasting] = GetParam();
    for (int nth = 1 + fourth; nth <= whole.Writes + 1; nth += 4) {
        SCOPED_TRACE(testing::Message() << "Write " << nth << (lasting ? " and all after it" : "") << " refused");
        Player player;
        const Outcome run = Play(player, nth, lasting);
        const bool isCharged = player.Events().Mentioning("log", RefusedSale).empty();

        // Space again: the next start holds what was saved, and a restore brings what was paid and not yet given.
        player.Restart();
        const Json erasers = player.Get("H_Erase");
        EXPECT_THAT(erasers, testing::AnyOf(0, PurchasedErasers));
        if (run.WasToldOfSuccess || !IsOwned(player))
            EXPECT_EQ(erasers, PurchasedErasers * isCharged);
        if (nth > whole.WinStored)
            EXPECT_EQ(player.Get("LevelData"), whole.Won);

        player.Launch();
        Wanderer(player).ReachMenu();
        // A code that the server has struck off is a gift held; one never sent may be entered again. A disk that
        // refuses every write from just after the room was found for the grant keeps neither store nor profile.
        EXPECT_THAT(player.Get("Rings"), testing::AnyOf(0, GiftedRings));
        if (!lasting)
            EXPECT_EQ(player.Get("Rings"), GiftedRings * IsCodeSpent(player));
        if (IsOwned(player))
            EXPECT_TRUE(Wanderer(player).Follow(RestorePurchases));
        Wanderer(player).ReachMenu();
        EXPECT_EQ(player.Get("H_Erase"), PurchasedErasers * isCharged);
        EXPECT_FALSE(IsOwned(player));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, WriteFaults, testing::Combine(testing::Range(0, 4), testing::Bool()));

} // namespace
