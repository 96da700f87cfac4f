/*
 * Opens the chest screen, draws from it and checks the coins and the closing callback. Settings
 * are fixed in the constructor so that one opening is worth 20 coins, and the balance starts at 0,
 * which lets the tests compare absolute amounts.
 */
#include "core/hub/game_center.h"
#include "meta/chest/level_reward.h"
#include "platform/scene/items.h"
#include "support/sandbox_test.h"

namespace {

/// A screen whose one chest falls back on coins twice, 10 each time.
class LevelRewardTest : public SandboxTest {
protected:
    LevelRewardTest()
    {
        Screen = Show<LevelReward>("LevelRewardView { settingsTable: 'chests/picture' }");
        Screen->Settings = {.NormalChest = true, .ForceMaxReward = true, .MaxRewards = 2, .Coins = {2, 2}};
        GameCenter::Coins = 0;
    }

    void Open()
    {
        Screen->Startup([this](bool) { ++Callbacks; });
        Screen->setVisible(true);
    }

    ChestBox* Chest(int index) { return qobject_cast<ChestBox*>(Screen->ChestRoot()->childItems().at(index)); }

    LevelReward* Screen = nullptr;
    int Callbacks = 0;
};

TEST_F(LevelRewardTest, EachOpeningStartsAfreshAndPaysEverySlotOnce)
{
    // The second round finds whatever state the first left on the same screen. The balance is not
    // reset between them, so it reads 20 and then 40.
    for (int opening = 1; opening <= 2; ++opening) {
        Open();
        EXPECT_TRUE(Chest(1)->Tappable());
        EXPECT_FALSE(Screen->CompletedEvent());
        EXPECT_FALSE(Screen->CanClose());
        EXPECT_FALSE(Screen->RewardRoot()->childItems().at(0)->isVisible());

        Await(Screen->OpenChest(Chest(0)));
        // Opening chest 0 again must add nothing to the 20.
        Await(Screen->OpenChest(Chest(0)));
        Await(Screen->OpenChest(Chest(1)));
        Screen->Close();
        Wait(3s);
        EXPECT_EQ(Callbacks, opening);
        EXPECT_EQ(GameCenter::Coins.Get(), 20 * opening);
    }
}

TEST_F(LevelRewardTest, CoinsAreStoredWithTheDrawAndNotAgainWhenTheScreenDies)
{
    Open();
    // The task is not awaited, so the screen can be destroyed after the coins are stored; its end
    // must not pay them again.
    Screen->OpenChest(Chest(0));
    Wait(3800ms);
    EXPECT_EQ(GameCenter::Coins.Get(), 20);
    Destroy(Screen);
    Wait(100ms);
    EXPECT_EQ(GameCenter::Coins.Get(), 20);
}

} // namespace
