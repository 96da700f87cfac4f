/*
 * Checks the rules for key banks, chest draws and the antiques list directly, without launching
 * the game. The banks and the list are tested with tables of inputs and expected results. Chest
 * draws are random, so Outcomes repeats them and the tests compare the set of results, or its
 * ends, with what the settings allow.
 */
#include "meta/antiques/list_jumps.h"
#include "meta/chest/chest_rules.h"
#include "meta/keys/bank_amount.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;

TEST(KeyBank, IsRebuiltFromTheWinsAndTheChestsTaken)
{
    struct Case {
        int Keys, Collect, Current, Max;
        bool IsReward;
    };
    // Bank sizes go 5, 5, 6, 6, 7, 7, 8, so 36 keys fill six banks exactly. With Collect at 5 a
    // reward waits and the bank shows 7 of 7; with 7 it shows an empty bank of 8.
    const Case cases[] = {
        {0, 0, 0, 5, false},    {4, 1, 4, 5, false},     {5, 0, 5, 5, true},     {5, 2, 0, 5, false},
        {6, 0, 1, 5, true},     {10, 3, 0, 6, false},    {36, 5, 7, 7, true},    {36, 7, 0, 8, false},
        {212, 29, 0, 9, false}, {531, 57, 1, 30, false}, {900, 1, 10, 30, true},
    };
    for (const Case& c : cases) {
        const BankAmount bank = KeyBank(c.Keys, c.Collect);
        EXPECT_EQ(std::tuple(bank.Current(), bank.Max(), bank.IsReward()), std::tuple(c.Current, c.Max, c.IsReward))
            << c.Keys << " keys, " << c.Collect;
    }
}

TEST(BankAmount, WithoutATableGrowsByItsStepAndPricesTheWaitingRewards)
{
    BankAmount bank(2, 2 + 4 + 6 + 6, 2, 6);
    EXPECT_EQ(bank.Max(), 6);
    EXPECT_TRUE(bank.IsRewardOnce());
    // The amount fills banks of 2, 4, 6 and 6, the last held at the limit. Collecting starts from
    // the second, and a bank pays 10 for each step of 2 in its size: 20, 30 and 30.
    EXPECT_EQ(bank.GetCollect(10), 20 + 30 + 30);
    bank.SetCollect();
    EXPECT_EQ(bank.Collects(), 5);
    // With nothing waiting, this is the price of the next bank, again of size 6.
    EXPECT_EQ(bank.GetCollect(10), 30);
}

/// Everything that `measure` gives over many chests.
std::set<int> Outcomes(const ChestDraw& draw, const std::function<int(const std::vector<LevelCollect>&)>& measure)
{
    std::set<int> outcomes;
    // A test that lists the whole set also needs each value to turn up at least once, hence the
    // many draws.
    for (int chest = 0; chest < 1000; ++chest)
        outcomes.insert(measure(draw.Rewards()));
    return outcomes;
}

TEST(ChestDraw, TheNumberOfRewardsFollowsTheSwitches)
{
    const auto counts = [](const ChestDraw& draw) {
        return Outcomes(draw, [](const auto& rewards) { return static_cast<int>(rewards.size()); });
    };
    RewardList settings;
    settings.BestChanceForFirstSeason = settings.ChenceInVideoAd = true;
    settings.MaxRewards = 3;
    EXPECT_THAT(counts({settings, 20, 1}), ElementsAre(1));
    EXPECT_THAT(counts({settings, 20, 2}), ElementsAre(1, 2, 3));
    EXPECT_THAT(counts({settings, 5, 1}), ElementsAre(2));
    // Switches stay on from one check to the next, so their order matters: NormalChest lifts the
    // fixed count of 2, and ForceMaxReward then pins it to MaxRewards.
    settings.NormalChest = true;
    EXPECT_THAT(counts({settings, 5, 1}), ElementsAre(1, 2, 3));
    settings.ForceMaxReward = true;
    EXPECT_THAT(counts({settings, 5, 1}), ElementsAre(3));
}

TEST(ChestDraw, TheFreeChestDrawsFromTheLowerHalf)
{
    RewardList settings;
    settings.ChenceInVideoAd = true;
    settings.Coins = {10, 40, 0};
    // Coins are paid in fives and the upper bound is left out: 10 to 39 gives 50 to 195. The first
    // opening halves the bound to 20, so its most is 19 × 5 = 95.
    for (const auto& [openId, most] : {std::pair(1, 95), {2, 195}}) {
        const auto amounts =
            Outcomes({settings, 20, openId}, [](const auto& rewards) { return rewards[0].Amount; });
        EXPECT_EQ(*amounts.begin(), 50);
        EXPECT_EQ(*amounts.rbegin(), most);
    }
}

TEST(ChestDraw, GivesNoLockedKindAndRepeatsOnlyCoins)
{
    RewardList settings;
    settings.ForceMaxReward = true;
    settings.MaxRewards = 3;
    settings.Coins = settings.Rings = {2, 2, 0};
    // Opens at 21, one past the 20 used below. That leaves two kinds for three forced rewards, so
    // coins fill the third place.
    settings.HintWord = {1, 1, 21};

    QStringList shown;
    for (const LevelCollect& reward : ChestDraw{settings, 20, 1}.Rewards())
        shown << reward.Reward();
    // Coins carry their sign like every other kind.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("\u200F+10", "\u200F+10", "\u200F+6"));
}

TEST(ListJumps, StopAtTheNewestAntiqueAndHideAtTheEnds)
{
    constexpr double Newest = 0.4;
    struct Case {
        double Position, Up, Down;
        bool ShowsTop, ShowsDown;
    };
    // At 0.4005 the list counts as already at the newest, so down goes on to 0; at 0.44 it still
    // stops at 0.4.
    const Case cases[] = {
        {1, 1, Newest, false, true},
        {0.44, 1, Newest, false, true},
        {0.4005, 1, 0, true, true},
        {0, Newest, 0, true, false},
    };
    // Shared by the cases, so Follow has to set both flags anew each time.
    ListJumps jumps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        EXPECT_EQ(ListJumps::Target(true, c.Position, Newest), c.Up);
        EXPECT_EQ(ListJumps::Target(false, c.Position, Newest), c.Down);
        jumps.Follow(c.Position, Newest);
        EXPECT_EQ(std::pair(jumps.Top, jumps.Down), std::pair(c.ShowsTop, c.ShowsDown));
    }
}

} // namespace
