/*
 * Checks the things sold from the menu: the piggy bank, the weekly Friday offer and the offers
 * served online. The tests steer the clock, the stored records and the served files, then buy
 * through Buy or look into the shop through OpenShop. For online offers the game must be launched
 * once before they are built, because OfferFolder takes the address from the request it logged.
 * The new offers are then served, and a visit to a level and back brings them into the menu.
 */
#include "journeys/setups.h"

#include <QDir>

using testing::SizeIs;

namespace {

// Both are Fridays at the same hour, seven days apart.
constexpr auto Friday = "2025-03-07T10:00:00";
constexpr auto NextFriday = "2025-03-14T10:00:00";

void Buy(Player& player, const QString& button)
{
    // The same steps serve the bank, the offer window and the shop, which differ in their first
    // button. The reward must be confirmed before the coins are compared.
    player.Tap(button);
    player.Tap("sheet.pay");
    player.Tap("reward.verify");
    player.Wait(2s);
}

void OpenShop(Player& player)
{
    player.Tap("menu.shop");
    player.Until("shop");
    // The checks that follow look for missing buttons, and those mean something once the curtain
    // is gone.
    player.UntilGone("curtain");
}

void ServeOffers(Player& player, const Json& body)
{
    // The reply takes the place of the whole file. The body may also be a plain string, which
    // gives the game something that holds no offers.
    player.World("fault", {{"path", "offers.json"}, {"mode", "reply"}, {"body", body}});
}

/// The address that the game has asked for its offers, without the file.
QString OfferFolder(Player& player)
{
    // Drops the last part of the address: "a/b/offers.json" becomes "a/b".
    return player.Events().Mentioning("request", "offers.json").at(0)["url"].get<QString>().section('/', 0, -2);
}

/// Its animation is unknown, and its banner's name is no fit name for a file.
Json OnlineOffer(const QString& folder, const char* name, int id, const char* begin)
{
    // Begin dates such as 1403/12/13 are in the Solar Hijri calendar, that one being 3 March 2025.
    // With 48 hours to run, the offer ends two days later.
    return {{"Name", name},
            {"Active", true},
            {"Version", "1.0.0"},
            {"Animation", "Unheard"},
            {"BeginTime", begin},
            {"FinishHours", 48},
            {"IconURL", folder + "/online1_icon.png"},
            {"BannerURL", folder + "/online1_banner.jpg?v=..\\x"},
            {"ProductId", id},
            {"Price", 1000},
            {"Currency", {{"Coins", 10}}}};
}

/// No wait of the bank reaches so far ahead: only a clock far ahead could have stored them.
TEST(PiggyBankJourney, AMomentFarAheadNeitherHoldsBackTheNextBankNorKeepsThisOneRunning)
{
    for (const char* far : {"2099/01/01 00:00:00", "9999/12/31 10:00:03"}) {
        SCOPED_TRACE(far);
        Player player;
        PutAtLevel(player, 8);
        // With no bank running, the far date stands where the last one's beginning was stored. A
        // new bank must open all the same.
        player.Set(
            "PiggyBank",
            DumpJson({{"Active", false}, {"CurrentCoins", 0}, {"BeginTime", far}, {"Time", ""}, {"Double", ""}}));
        player.Launch();
        player.Until("piggy.double");
        SettleMenu(player);
        EXPECT_EQ(player.GetRecord("PiggyBank")["Active"], true);

        player.Restart();
        // Now a bank is running, and the far date is its end. Coins falling from 500 to 0 show
        // that it was replaced.
        player.Set(
            "PiggyBank",
            DumpJson({{"Active", true}, {"CurrentCoins", 500}, {"BeginTime", ""}, {"Time", far}, {"Double", ""}}));
        player.Launch();
        SettleMenu(player);
        EXPECT_EQ(player.GetRecord("PiggyBank")["CurrentCoins"], 0) << "the old bank ended and a new one began";
    }
}

TEST(PiggyBankJourney, FillingAndBuyingTheBank)
{
    Player player;
    PutAtLevel(player, 8);
    player.Set("PiggyBank", "");
    player.Launch();
    player.Until("piggy.double");
    EXPECT_FALSE(player.CanTap("piggy.buy"));
    SettleMenu(player);

    Json bank = player.GetRecord("PiggyBank");
    // The amount is changed in the record that the game itself wrote, so its other fields stay as
    // they were.
    bank["CurrentCoins"] = 3250;
    player.Set("PiggyBank", DumpJson(bank));
    player.Tap("piggy.shortcut");
    EXPECT_EQ(player.TextOf("piggy.coins"), "3250");
    player.Tap("piggy.close");
    EnterLevel(player);
    EXPECT_FALSE(player.Sees("piggy.shortcut"));
    player.Do("solve");
    player.Until("piggy.gain");
    player.Wait(3s);
    // Winning the level adds 250 to the 3250 set above.
    EXPECT_EQ(player.GetRecord("PiggyBank")["CurrentCoins"], 3500);

    // The key may not have been written yet, and null then stands for the starting 50.
    const int coins = player.Get("Coins").is_null() ? 50 : player.Get("Coins").get<int>();
    player.Tap("piggy.shortcut");
    Buy(player, "piggy.buy");
    EXPECT_EQ(player.Get("Coins"), coins + 3500);
    EXPECT_FALSE(player.Sees("piggy"));
    EXPECT_EQ(player.GetRecord("PiggyBank")["Active"], true);
    EXPECT_EQ(player.GetRecord("PiggyBank")["CurrentCoins"], 0);
    for (const int id : {61, 62})
        EXPECT_THAT(player.Events().Matching("notice", {{"call", "send"}, {"id", id}}), SizeIs(1));
}

TEST(OffersJourney, TheFridayOfferSellsOnceAWeek)
{
    Player player({.Now = Friday});
    PutAtLevel(player, 12);
    player.Launch();
    player.Until("offer");
    EXPECT_EQ(player.TextOf("offer.counter"), "0 از 1");
    Buy(player, "offer.buy");
    EXPECT_EQ(player.Get("GAME_OFFER_PAYS_Friday"), 1);
    // The starting 50 and the offer's 1400.
    EXPECT_EQ(player.Get("Coins"), 1450);
    EXPECT_FALSE(player.Sees("offer"));
    OpenShop(player);
    EXPECT_FALSE(player.Sees("shop.buy.26"));

    player.Restart(NextFriday);
    player.Launch();
    SettleMenu(player);
    // Read afresh after the menu has settled, since coming back after a week may have paid a gift
    // of its own.
    const int coins = player.Get("Coins");
    OpenShop(player);
    Buy(player, "shop.buy.26");
    EXPECT_EQ(player.Get("Coins"), coins + 1400);
}

TEST(OffersJourney, AnOfferThatEndsLeavesTheShopAndTheMenu)
{
    // Twenty seconds before the Friday ends, so the steps up to the comparison of the two times
    // must fit into them. The wait of 30 seconds then reaches past midnight.
    Player player({.Now = "2025-03-07T23:59:40"});
    StartAtMenu(player, 18);
    EXPECT_TRUE(player.CanTap("offer.shortcut.Friday"));
    EXPECT_TRUE(player.CanTap("offer.shortcut.Online1"));
    OpenShop(player);
    EXPECT_NE(player.TextOf("shop.time.26"), player.TextOf("shop.time.31"));
    player.UntilGone("shop.buy.26", 30s);
    player.Tap("shop.close");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("offer.shortcut.Friday"));
}

TEST(OffersJourney, ATokenPriceWithdrawsAnOfferEvenWhenTheCatalogueComesLate)
{
    Player player({.Now = Friday});
    const Json catalogue = Json::array({{{"ProductId", "p_26"}, {"Price", 999}, {"Title", "Withdrawn"}}});
    player.World("billing", false);
    player.World("fault", {{"path", "skuInfo.json"}, {"mode", "reply"}, {"body", catalogue}});
    // Mirror A hangs, so the catalogue arrives late and the offer can still be tapped at first.
    // The wait of 11 seconds below lets the game get the file elsewhere.
    player.World("fault", {{"path", "skuInfo.json"}, {"mirror", "A"}, {"mode", "hang"}});
    StartAtMenu(player, 12);
    EXPECT_TRUE(player.CanTap("offer.shortcut.Friday"));

    player.Wait(11s);
    OpenShop(player);
    EXPECT_FALSE(player.Sees("shop.buy.26"));
    player.Tap("shop.close");
    player.Tap("offer.shortcut.Friday");
    player.Wait(500ms);
    // The shortcut still opens the window, but nothing can be bought there.
    EXPECT_FALSE(player.CanTap("offer.buy"));
}

TEST(OffersJourney, AnOfferPopsUpOnceWithItsSoundAndThenAtItsOwnPace)
{
    Player player;
    ServeOffers(player, "");
    StartAtMenu(player, 18);
    Json offer = OnlineOffer(OfferFolder(player), "Paced", 31, "1403/12/13");
    offer["AudioURL"] = OfferFolder(player).section('/', 0, -2) + "/contents/sound/sound_heart";
    offer["Settings"] = {{"PopupId", 7}, {"Replay", 3}, {"StartupDisplay", false}};
    // Json::array keeps a single offer a list, where plain braces around one value could be read
    // as that value itself.
    ServeOffers(player, {{"Pack", Json::array({offer})}});

    // Three returns to the menu: the offer opens on the first, stays away on the second and opens
    // again on the third. Its sound is heard once over both openings.
    for (const int popups : {1, 1, 2}) {
        EnterLevel(player);
        player.Tap("level.home");
        SettleMenu(player);
        EXPECT_EQ(CountEvents(player, "Open"), popups);
    }
    EXPECT_EQ(player.Get("GAME_OFFER_Paced"), 7);
    EXPECT_THAT(player.Events().Mentioning("sound", "sound_heart"), SizeIs(1));
}

TEST(OffersJourney, FaultyOffersFromTheServerDoNotStopTheRest)
{
    Player player;
    ServeOffers(player, "<html>");
    StartAtMenu(player, 18);

    const auto offer = std::bind_front(OnlineOffer, OfferFolder(player));
    // The good offer comes last, so a fault in the two before it that ended the reading would keep
    // it out of the shop.
    ServeOffers(player, {{"Pack",
                          {offer("Undated", 31, "soon"), offer("Tomorrow", 32, "1403/12/14"),
                           offer("Sound", 33, "1403/12/13")}}});
    EnterLevel(player);
    player.Tap("level.home");
    player.Until("offer");
    SettleMenu(player);
    EXPECT_EQ(CountEvents(player, "Open"), 1);
    OpenShop(player);
    EXPECT_FALSE(player.Sees("shop.buy.31"));
    EXPECT_FALSE(player.Sees("shop.buy.32"));
    EXPECT_TRUE(player.Sees("shop.buy.33"));
    // Three offers named the same picture addresses, yet one file is stored.
    EXPECT_THAT(QDir(player.DataFolder() + "/offers").entryList(QDir::Files), SizeIs(1));
}

} // namespace
