/*
 * Checks that coins, rings and hints are stored as soon as they are granted, while the counter on
 * screen follows when the flying coins land. The tests compare the stored gain with the shown gain
 * at chosen moments, so the waits depend on the length of the flight. They also interrupt the
 * flight, overfill balances and overspend, to show that the stored sum stays right.
 */
#include "core/hub/game_center.h"
#include "platform/data/prefs.h"
#include "platform/device/app_events.h"
#include "play/currency/balances.h"
#include "play/currency/currency_center.h"
#include "play/effects/game_effect.h"
#include "support/sandbox_test.h"
#include "ui/currency/coins_script.h"
#include "ui/ports/shop_port.h"

namespace {

namespace CurrencyCenter = Game::MyGame::CurrencyCenter;
using Platform::AppEvents;

constexpr int FirstCoins = GameCenter::default_coins;

class CurrencyTest : public SandboxTest {
protected:
    CurrencyTest()
    {
        // The message view sits in its own scene, so a test can destroy and rebuild the coin scene
        // without losing it.
        Show("Scene { z: 100; MessageManagerView {} }");
        Scene = Show("Scene { CoinsScriptView {} CoinPackView { name: 'coins'; normalMenu: true } }");
    }

    static int Gained() { return GameCenter::Coins - FirstCoins; }
    // This reads the counter and not the balance, so it lags behind Gained while coins are in
    // flight.
    static int ShownGain() { return CoinPack::Normal->Coins() - FirstCoins; }
    static Task<bool> Reward(CurrencyCenter::Purchases bundle)
    {
        return CurrencyCenter::RewardBox(bundle, "Won", "OK", {});
    }

    QQuickItem* Scene = nullptr;
};

TEST_F(CurrencyTest, ARewardIsStoredAtOnceAndItsCoinsShowWhenTheyLand)
{
    const Task<bool> reward = Reward({.Coins = 60, .Rings = 8, .Letter = 2, .Erase = -1});
    EXPECT_EQ(Gained(), 60);
    EXPECT_EQ(GameCenter::Rings.Get(), 8);
    // One free hint is there from the start, so a grant of 2 makes 3. The Erase of -1 takes
    // nothing away and leaves 1.
    EXPECT_EQ(Balances::FreeHints(CurrencyType::Letter), 3);
    EXPECT_EQ(Balances::FreeHints(CurrencyType::Erase), 1);

    // The coins land between 950 and 1100 ms after the reward.
    Wait(950ms);
    EXPECT_EQ(ShownGain(), 0);
    Wait(150ms);
    EXPECT_EQ(ShownGain(), 60);
    // The landing must only move the counter; the longer wait would reveal a second credit.
    Wait(5s);
    EXPECT_EQ(Gained(), 60);
    EXPECT_EQ(ShownGain(), 60);
    EXPECT_NE(CoinsScript::Core->TopMenu(), CoinsScript::Core->NormalMenu());

    ASSERT_TRUE(reward.IsRunning());
    Finger.Tap("reward.verify");
    EXPECT_TRUE(Await(reward));
}

TEST_F(CurrencyTest, AHugeRewardFillsABalanceAndNeverTurnsItNegative)
{
    constexpr int Most = std::numeric_limits<int>::max();
    // The second round adds to balances that are already full, where a plain int addition would
    // overflow.
    for (int gift = 0; gift < 2; ++gift) {
        Reward({.Coins = Most, .Rings = Most, .Letter = Most});
        Wait(3s);
    }
    CoinsScript::SetCoins(1);
    EXPECT_EQ(GameCenter::Coins.Get(), Most);
    EXPECT_EQ(GameCenter::Rings.Get(), Most);
    EXPECT_EQ(Balances::FreeHints(CurrencyType::Letter), Most);
}

TEST_F(CurrencyTest, AStoredNegativeBalanceReadsAsNoneAndGrowsFromThere)
{
    using enum CurrencyType;
    const std::pair<const char*, std::function<int()>> balances[] = {
        {"Coins", [] { return GameCenter::Coins.Get(); }},
        {"Rings", [] { return GameCenter::Rings.Get(); }},
        {"H_Letter", [] { return Balances::FreeHints(Letter); }},
    };
    for (const auto& [key, read] : balances)
        Platform::Prefs::Set(key, -7);
    for (const auto& [key, read] : balances)
        EXPECT_EQ(read(), 0) << key;

    // Growth starts from the 0 that is read: counting from the stored -7 would give -2 and not 5.
    GameCenter::Coins += 5;
    Balances::Add(Rings, 5);
    Balances::Add(Letter, 5);
    for (const auto& [key, read] : balances)
        EXPECT_EQ(read(), 5) << key;
}

TEST_F(CurrencyTest, AnInterruptionAtAnyMomentCreditsExactlyOnce)
{
    const std::function<void()> interruptions[] = {
        [] {
            AppEvents::Instance()->SetPaused(true);
            AppEvents::Instance()->SetPaused(false);
        },
        [] { emit AppEvents::Instance() -> Quitting(); },
        [this] {
            // The member is replaced along with the scene, so that the next round destroys the
            // live one and not a dangling pointer.
            Destroy(Scene);
            Scene = Show("Scene { CoinsScriptView {} CoinPackView { normalMenu: true } }");
            emit AppEvents::Instance() -> SceneLoaded(0);
        },
        [] { Platform::CancelAllTasks(); },
    };
    // The sum runs on through all 24 rounds, 4 interruptions at 6 moments, and reaches 720. A
    // credit that arrives late from one round therefore breaks a later one.
    int expected = 0;
    for (const auto& interrupt : interruptions) {
        for (const Seconds moment : {0ms, 100ms, 180ms, 600ms, 1040ms, 1500ms}) {
            SCOPED_TRACE(moment.count());
            Reward({.Coins = 30});
            expected += 30;
            Wait(moment);
            interrupt();
            // Checked at once for a lost credit, and again after two seconds for a doubled one.
            ASSERT_EQ(Gained(), expected);
            Wait(2s);
            ASSERT_EQ(Gained(), expected);
            ASSERT_EQ(ShownGain(), expected);
        }
    }
}

TEST_F(CurrencyTest, CoinsThatCannotFlyAreCreditedAtOnce)
{
    GameEffect::CollectCoins(nullptr, Scene, nullptr, 7);
    EXPECT_EQ(Gained(), 7);
    Destroy(Scene);
    // With the scene gone there is no counter to fly to, yet the one coin is still added, from 7
    // to 8.
    CoinsScript::CollectAdd({}, {}, 0s);
    EXPECT_EQ(Gained(), 8);
}

TEST_F(CurrencyTest, APurchaseIsStoredAtOnceAndShownWhenItLands)
{
    const CurrencyCenter::Purchases bundle{.Coins = 500, .Word = 4};
    // Credit stores the bundle and returns the coins still to be shown. Take then consumes them,
    // so it has to come second.
    auto coins = CurrencyCenter::Credit(bundle);
    EXPECT_EQ(Gained(), 500);
    EXPECT_EQ(Balances::FreeHints(CurrencyType::Word), 5);
    CurrencyCenter::Take(bundle, std::move(coins));
    Wait(500ms);
    EXPECT_EQ(ShownGain(), 0);
    Wait(2s);
    EXPECT_EQ(Gained(), 500);
    EXPECT_EQ(ShownGain(), 500);
}

TEST_F(CurrencyTest, AReplacedRewardPaysAndReleasesItsCaller)
{
    const Task<bool> first = Reward({.Coins = 10});
    Wait(300ms);
    Reward({.Coins = 5});
    // Nobody taps the first box; being replaced is what completes its task. Both sums are paid, 10
    // and 5.
    EXPECT_TRUE(Await(first));
    Wait(2s);
    EXPECT_EQ(Gained(), 15);
}

TEST_F(CurrencyTest, CoinsFromCellsLandOneByOne)
{
    GameEffect::CollectCoins({Scene, Scene, Scene}, CoinPack::Normal->Icon(), nullptr, true);
    // No coin has landed at 1050 ms. Each further 500 ms brings one, so the third shows at 2550
    // ms.
    Wait(1050ms);
    for (int landed = 0; landed <= 3; ++landed) {
        EXPECT_EQ(ShownGain(), landed);
        Wait(500ms);
    }
}

TEST_F(CurrencyTest, SpendingMoreThanTheBalanceOpensTheShop)
{
    struct Shop : ShopPort {
        void Open() override { ++Openings; }
        int Openings = 0;
    };
    const Shop& shop = Port<ShopPort>::Install<Shop>();

    // The argument is a change and not a total. One coin more than the balance is refused whole
    // and opens the shop, while spending exactly the balance goes through and leaves the openings
    // at 1.
    CoinsScript::SetCoins(-FirstCoins - 1);
    EXPECT_EQ(Gained(), 0);
    CoinsScript::SetCoins(-FirstCoins);
    EXPECT_EQ(ShownGain(), -FirstCoins);
    EXPECT_EQ(shop.Openings, 1);
}

TEST_F(CurrencyTest, TheCounterCountsUpInGrowingSteps)
{
    GameCenter::Coins = 110;
    CoinsScript::CoinsUpdate(10);
    // The counter starts 10 below the stored 110 and takes its first step at once. The steps of 1,
    // 2, 3 and 4 add up to 10, after which it rests.
    for (const int shown : {101, 103, 106, 110, 110}) {
        EXPECT_EQ(CoinPack::Normal->Coins(), shown);
        Box.Step();
    }
}

} // namespace
