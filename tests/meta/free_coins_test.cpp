/*
 * Taps rows of the free coins panel in a running shell and reads the payment off the player's
 * balance. The rows depend on something outside the panel, a cloud connection or the app being
 * left, so the tests play that part and use waits to let delayed work finish.
 */
#include "core/cloud/google_play_profile.h"
#include "core/hub/game_center.h"
#include "meta/free_coins/free_coins.h"
#include "platform/device/app_events.h"
#include "ui/curtain/game_loading.h"
#include "ui/shell_test.h"

namespace {

using Game::Cloud::GooglePlayProfile;
using Game::UI::GameLoading;
using enum FreeSettings::FreeName;

class FreeCoinsTest : public ShellTest {
protected:
    int CoinsGained() const { return GameCenter::Coins - GameCenter::default_coins; }

    FreeCoins* Panel = Show<FreeCoins>("FreeCoinsView {}");
};

TEST_F(FreeCoinsTest, TheCloudRowGivesUpWithoutAConnectionAndPaysOnceWithOne)
{
    Show("GooglePlayProfile { cloud: writer; GooglePlaySaveView { id: writer } }");
    Panel->Call(LevelSave);
    Wait(1s);
    EXPECT_TRUE(GameLoading::IsLoading());
    Wait(15s);
    EXPECT_FALSE(GameLoading::IsLoading());
    EXPECT_EQ(CoinsGained(), 0);

    // CoinsGained counts from the starting balance, so 100 after both rounds means that the second
    // one paid nothing.
    for (int tap = 0; tap < 2; ++tap) {
        Panel->Call(LevelSave);
        Wait(1s);
        GooglePlayProfile::Core->ConnectDialog();
        Wait(3s);
        MessageManager::RewardCall();
        Wait(1s);
        EXPECT_EQ(CoinsGained(), 100);
    }
}

TEST_F(FreeCoinsTest, InstagramPaysOnceAndOnlyAfterTheGameWasLeft)
{
    Panel->Call(Instagram);
    Panel->Call(Instagram);
    Wait(2s);
    EXPECT_EQ(CoinsGained(), 0);

    // Pausing and resuming stands for leaving the game and coming back. The two taps before it
    // share one payment of 60.
    Platform::AppEvents::Instance()->SetPaused(true);
    Platform::AppEvents::Instance()->SetPaused(false);
    Wait(3s);
    EXPECT_EQ(CoinsGained(), 60);
}

} // namespace
