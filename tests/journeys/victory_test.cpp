/*
 * Wins levels in the running game and checks what the victory screen offers, pays and saves. A
 * test stages a new Player at a level, wins it with "solve", then reads the screen, the saved
 * values and the logged events. Coins from a video are followed both through a full claim and
 * through a kill in the middle of one.
 */
#include "journeys/setups.h"

namespace {

TEST(Victory, AVideoAfterLevelFourEarnsCoins)
{
    Player beginner;
    StartInLevel(beginner, 3);
    beginner.Do("solve");
    beginner.Until("victory.menu");
    beginner.Wait(1s);
    EXPECT_FALSE(beginner.Sees("victory.video")) << "The offer starts at level 4";
    beginner.Quit();

    // The stored count decides the pay: 2 still gives 45 coins while 3 gives 20, so the last two
    // pairs stand on either side of the drop.
    for (const auto [watched, coins] : {std::pair(0, 45), std::pair(2, 45), std::pair(3, 20)}) {
        Player player;
        player.Set("VideoAds", watched);
        StartInLevel(player, 4);
        player.Do("solve");
        player.Until("victory.video");
        EXPECT_TRUE(player.TextOf("victory.video.text").contains(QString(">%1<").arg(coins)));

        player.Tap("victory.video");
        player.Tap("sheet.watch");
        player.UntilText("سکه مرحله دریافت شد");
        player.Tap("reward.verify");
        player.Wait(2s);
        EXPECT_EQ(player.Get("Coins"), 50 + coins);
        EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 1);
        EXPECT_EQ(CountEvents(player, "LEVEL_COINS_FREE"), 1);
        EXPECT_FALSE(player.Sees("victory.video"));
    }
}

TEST(Victory, TheBoardTakesNoTapOnceTheLevelIsWon)
{
    Player player;
    StartInLevel(player, 2);
    player.Do("solve");
    TapItsMiddleAtOnce(player, "hint.blast.lock");
    player.Wait(300ms);
    EXPECT_FALSE(player.SeesText("این آیتم در مراحل بعدی"));
    player.Until("victory.menu");
    // Looked for again, in case the tap's message comes late.
    EXPECT_FALSE(player.SeesText("این آیتم در مراحل بعدی"));
}

TEST(Victory, CoinsStillInTheAirSurviveAKill)
{
    Player player;
    StartInLevel(player, 4);
    player.Do("solve");
    player.Tap("victory.video");
    player.Tap("sheet.watch");
    player.Until("reward.coins");
    // The balance still reads 50, so the kill falls before the 45 video coins are counted in;
    // otherwise the final 95 would prove nothing.
    ASSERT_EQ(player.TextOf("reward.coins"), "50");
    player.Kill();

    player.Restart();
    player.Launch();
    SettleMenu(player);
    EXPECT_EQ(player.Get("Coins"), 95);
}

TEST(Victory, TheEnglishCampaignStartsOverAfterItsThirdLevel)
{
    Player player;
    StartInEnglish(player, 2);
    for (const char* next : {"Level 3", "Level 1"}) {
        player.Do("solve");
        player.Tap("victory.menu");
        player.UntilText(next);
    }
    EXPECT_TRUE(player.Get("Turorial").is_null());
}

} // namespace
