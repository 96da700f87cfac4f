/*
 * Plays through the app's advertising as a player would: rewarded videos, interstitials, the
 * native ad in the settings and the banner at the menu. A test sets the server's reply, the level
 * and the clock, taps its way along, and then reads stored counters or recorded events.
 * ConfigureAds comes before the start, so that the app finds the changed configuration when it
 * loads. The helpers that leave a level or come back also report whether an interstitial appeared
 * and close it, which lets them be called one after another.
 */
#include "journeys/setups.h"

#include <QDir>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The body names just the fields to change, and the rest of the server's document stays as it is.
void Patch(Player& player, const QString& path, const Json& body)
{
    player.World("fault", {{"path", path}, {"mode", "patch"}, {"body", body}});
}

void ConfigureAds(Player& player, const Json& ads)
{
    Patch(player, "_message.json", {{"New", {{"Ads", ads}}}});
}

std::vector<Json> AdCalls(Player& player, const char* action, const char* format)
{
    return player.Events().Matching("ad", {{"action", action}, {"format", format}});
}

/// Whether an interstitial comes up, which is then closed.
bool ClosesInterstitial(Player& player)
{
    // An ad that does not come cannot be waited for, so the answer is taken after a fixed time.
    // Looking at once would miss one that is still opening.
    player.Wait(2s);
    if (!player.Sees("sheet.close"))
        return false;
    player.Tap("sheet.close");
    return true;
}

bool LeavingALevelShowsAnAd(Player& player)
{
    EnterLevel(player);
    player.Tap("level.home");
    const bool showed = ClosesInterstitial(player);
    // Back at a settled menu, the next call can enter a level again.
    SettleMenu(player);
    return showed;
}

bool ComingBackShowsAnAd(Player& player)
{
    player.Do("pause");
    player.Wait(10s);
    player.Do("resume");
    return ClosesInterstitial(player);
}

void ReopenSettings(Player& player)
{
    player.Tap("settings.close");
    player.Tap("menu.settings");
}

TEST(AdsJourney, FreeCoinsForAVideoAfterLeavingTheShop)
{
    Player player;
    ConfigureAds(player, {{"VideoCloseShopPopup", 1}});
    StartAtMenu(player, 6);
    const Json coins = player.Get("Coins");
    player.Tap("menu.shop");
    player.Tap("shop.close");
    player.UntilText("سکه رایگان");
    player.Tap("dialog.verify");
    player.Tap("sheet.skip");
    player.UntilText("پخش دوباره");
    // Skipping the video pays nothing and brings the offer to play it again.
    EXPECT_EQ(player.Get("Coins"), coins);

    player.Tap("dialog.verify");
    player.Tap("sheet.watch");
    player.Until("reward.verify");
    EXPECT_EQ(player.TextOf("reward.big.0.amount"), "\u200F+30");
    EXPECT_EQ(player.TextOf("reward.text"), "سکه رایگان دریافت شد");
    EXPECT_TRUE(player.SeesText("بستن"));
    player.Tap("reward.verify");
    player.Wait(3s);
    // The 30 coins of the reward on top of a balance of 50.
    EXPECT_EQ(player.Get("Coins"), 80);
    // The video was opened twice but watched once, and each counter stands at 1.
    for (const char* counter : {"VideoAds", "VideoAdsDaily", "VideoAdsCounterNew"})
        EXPECT_EQ(player.Get(counter), 1) << counter;
}

TEST(AdsJourney, AVideoForAHintCountsOnlyWhenWatched)
{
    Player player;
    StartInLevel(player, 20);
    player.Tap("hint.free");
    player.Tap("dialog.verify");
    player.Tap("sheet.skip");
    player.UntilText("پخش دوباره");
    player.Wait(500ms);
    player.Back();
    player.UntilGone("dialog.verify");
    // A counter may be missing or 0, depending on whether it has been written yet.
    for (const char* key : {"VideoAds", "VideoAdsHintDaily", "GameVideoAdsLimit"})
        EXPECT_THAT(player.Get(key), testing::AnyOf(Json(), Json(0))) << key;

    player.Tap("hint.free");
    player.Tap("dialog.verify");
    player.Until("sheet.watch");
    // The clock is set with the sheet already open, so the stored time can be pinned to 10 to 20
    // seconds after it. A time taken when the hint was tapped would not match.
    player.World("now", "2025-03-03T15:00:00");
    player.Tap("sheet.watch");
    player.UntilGone("hint.free");
    EXPECT_EQ(player.Get("VideoAds"), 1);
    EXPECT_EQ(player.Get("VideoAdsHintDaily"), 1);
    EXPECT_THAT(player.Get("GameVideoAdsLimit").get<std::string>(), testing::MatchesRegex(".* 15:00:(1.|20)"));
}

/// At the menu of level 10, with interstitials configured, once the start-up has settled.
void StartWithInterstitials(Player& player)
{
    ConfigureAds(player, {{"BannerLimitNumber", 2}});
    StartAtMenu(player, 10);
    player.Wait(10s);
}

TEST(AdsJourney, InterstitialsUntilThePlayerBuysSomething)
{
    Player player;
    StartWithInterstitials(player);
    // With the limit of 2, the first time out of a level is free and the second brings the ad.
    EXPECT_FALSE(LeavingALevelShowsAnAd(player));
    EXPECT_TRUE(LeavingALevelShowsAnAd(player));
    EXPECT_TRUE(ComingBackShowsAnAd(player));

    player.Tap("menu.shop");
    player.Tap("shop.buy.1");
    player.Tap("sheet.pay");
    player.Tap("reward.verify");
    SettleMenu(player);
    // Two exits are needed here, since the first might show nothing even to a player who has not
    // paid.
    EXPECT_FALSE(LeavingALevelShowsAnAd(player));
    EXPECT_FALSE(LeavingALevelShowsAnAd(player));
    EXPECT_FALSE(ComingBackShowsAnAd(player));

    // The first menu of the next run already knows that the player has paid.
    player.Restart();
    StartWithInterstitials(player);
    EXPECT_FALSE(ComingBackShowsAnAd(player));
    EXPECT_FALSE(LeavingALevelShowsAnAd(player));
    EXPECT_FALSE(LeavingALevelShowsAnAd(player));
}

TEST(AdsJourney, TheNativeAdUnderTheSettings)
{
    Player player;
    StartAtMenu(player, 15);
    player.World("ads", "noFill");
    player.Tap("menu.settings");
    player.Wait(11s);
    EXPECT_FALSE(player.Sees("native.slot"));
    // The first request and three more within the eleven seconds, without an empty slot being
    // shown.
    EXPECT_THAT(AdCalls(player, "request", "native"), SizeIs(4));

    player.World("ads", "plenty");
    ReopenSettings(player);
    player.Tap("native.slot");
    player.Tap("native.action");
    player.Tap("sheet.return");
    EXPECT_THAT(AdCalls(player, "click", "native"), SizeIs(1));
    player.Back();
    player.UntilGone("native");

    player.World("online", false);
    ReopenSettings(player);
    player.Tap("native.slot");
    player.Wait(500ms);
    // Tapping the slot may open the ad's page or lead straight out of the app, so the button is
    // tapped only if it is there.
    if (player.Sees("native.action"))
        player.Tap("native.action");
    player.Until("sheet.return");
    EXPECT_THAT(player.Events().Mentioning("link", "ir.velmorinta."), SizeIs(1));
}

TEST(AdsJourney, TheBannerWaitsAnHourAndPromotesAGameThatIsNotInstalled)
{
    Player player;
    PutAtLevel(player, 6);
    // With the timer emptied, the wait starts at this launch, and the first run must not even ask
    // for the banner.
    player.Set("GameBannerTimer", "");
    player.Launch();
    SettleMenu(player);
    EXPECT_THAT(player.Events().Mentioning("request", "banner.json"), IsEmpty());

    player.Restart("2025-03-03T15:40:00");
    // With this game installed, the banner has to pick another one, which the link to "garden"
    // below confirms.
    player.World("installed", {"ir.velmorinta.caravan"});
    player.Launch();
    player.Tap("banner.action");
    player.Tap("sheet.return");
    player.Tap("banner.close");
    player.UntilGone("banner");
    EXPECT_THAT(player.Events().Mentioning("link", "garden"), SizeIs(1));
    EXPECT_TRUE(QDir(player.DataFolder()).exists("banner/garden.jpg"));

    // Ten minutes after the banner was closed, it must not come back.
    player.Restart("2025-03-03T15:50:00");
    player.Launch();
    player.Wait(5s);
    EXPECT_FALSE(player.Sees("banner"));
    EXPECT_EQ(player.Get("BannerReplay"), 1);
}

} // namespace
