/*
 * Plays launches with the network up, cut or answering with a changed reply, and judges the remote
 * configuration by the traces it leaves: recorded events, texts on screen and stored keys.
 * Whatever network state, fault or level a start should meet is arranged before the launch. Events
 * add up over a player's life, so a count covers the whole run up to the line that checks it.
 */
#include "journeys/setups.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(RemoteConfiguration, IsFetchedOnceAndTheDateIsTrustedAtTheFirstMenu)
{
    Player player;
    player.Launch();
    player.Until("menu.play");
    // A second fetch would need time to show up; counted as soon as the menu appears, a single
    // request would prove little.
    player.Wait(6s);
    EXPECT_THAT(player.Events().Mentioning("request", "bazaar_message.json"), SizeIs(1));
    EXPECT_THAT(player.Events().Mentioning("log", "Callback Time Connected"), SizeIs(1));
    EXPECT_EQ(player.TextOf("menu.coins"), "50");
}

TEST(RemoteConfiguration, ArrivesSoonAfterAnOfflineLaunch)
{
    Player player;
    player.World("online", false);
    StartAtMenu(player, 3);
    EXPECT_THAT(player.Events().Mentioning("log", "OFFLINE LOAD EVENT"), SizeIs(1));
    EXPECT_THAT(player.Events().Matching("request"), IsEmpty());

    player.Wait(3s);
    player.World("online", true);
    player.Wait(5s);
    EXPECT_THAT(player.Events().Mentioning("log", "[Server Loaded]"), SizeIs(2));
    // Counted from the launch on, so still one: the network's return does not run the offline load
    // again.
    EXPECT_THAT(player.Events().Mentioning("log", "OFFLINE LOAD EVENT"), SizeIs(1));
}

TEST(RemoteConfiguration, OffersNoVideoOffline)
{
    Player player;
    player.World("online", false);
    StartInLevel(player, 8);
    player.Wait(12s);
    EXPECT_TRUE(player.CanTap("hint.letter"));
    EXPECT_FALSE(player.Sees("hint.free"));
}

TEST(RemoteConfiguration, ShowsTheServersMessageAndOpensItsLink)
{
    const Json message{{"Title", "خبر تازه"},
                       {"Scale", 900},
                       {"Button1", "ببین"},
                       {"DateId", "m1"},
                       {"Replay", 3},
                       {"DateEnded", "2030/01/01"},
                       {"Event", "https://velmorinta.example/news"}};
    Player player;
    player.World("fault", {{"path", "_message.json"},
                           {"mode", "patch"},
                           {"body", {{"New", {{"Enabled", true}, {"Dialog", message}}}}}});
    PutAtLevel(player, 6);
    player.Launch();
    player.UntilText("خبر تازه");
    player.Tap("dialog.verify");
    player.Wait(1s);

    EXPECT_EQ(player.Get("DialogServer"), "m1");
    EXPECT_THAT(player.Events().Matching("link", {{"url", message["Event"]}}), SizeIs(1));
}

TEST(RemoteConfiguration, IsTakenOnlyWhenNoLargerThanAnyRealFile)
{
    const Json message{{"Title", "خبر تازه"}, {"Button1", "ببین"}, {"DateId", "m2"}, {"DateEnded", "2030/01/01"}};
    for (const int pad : {1 << 20, 9 << 20}) {
        SCOPED_TRACE(pad);
        Player player;
        player.World("fault", {{"path", "_message.json"},
                               {"mode", "patch"},
                               {"body", {{"New", {{"Enabled", true}, {"Dialog", message}}}}},
                               {"pad", pad}});
        PutAtLevel(player, 6);
        player.Launch();
        SettleMenu(player);
        // The shift binds before the comparison, so the limit is 8 << 20 = 8,388,608. The pad of
        // 1,048,576 lies below it and the message is stored as seen; the pad of 9,437,184 lies
        // above and leaves the key null.
        EXPECT_EQ(player.Get("DialogServer"), pad < 8 << 20 ? Json("m2") : Json()) << pad;
        EXPECT_TRUE(player.CanTap("menu.play"));
    }
}

} // namespace
