/*
 * Buys, cancels and restores products against a simulated store, and checks that the goods reach
 * the player once and that the store's copy is consumed only after they do. A purchase runs from a
 * tile through the payment sheet to a reward window; the coins, the VerifyProducts record, the
 * store's calls and the requests to the server are the evidence. Faults of the network, the disk
 * and the store are switched through World, and one test kills the game around the payment.
 */
#include "journeys/setups.h"
#include "platform/data/files.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int EarlyLevel = 6;

void OpenShop(Player& player)
{
    player.Tap("menu.shop");
    player.Until("shop");
    // TapRestore and the drag test act on raw positions, so the curtain must be out of the way
    // first.
    player.UntilGone("curtain");
}

void TapRestore(Player& player)
{
    // The button lies further down the list, so the list is dragged upwards and given a second to
    // settle before each new look.
    while (!player.CanTap("shop.restore")) {
        player.Do("drag 270 900 270 200");
        player.Wait(1s);
    }
    player.Tap("shop.restore");
}

std::vector<Json> StoreCalls(Player& player, const QString& call)
{
    return player.Events().Matching("billing", {{"call", call}});
}

/// What the store still holds for the player.
Json Owned(const Player& player)
{
    // A missing file counts as an empty list, that is, as nothing owned.
    return Json::parse(
        Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20).value_or("[]").toStdString());
}

Json FormField(Player& player, const QString& endpoint, const char* field)
{
    // The field's text is itself JSON and needs a second parse. Only the first matching request is
    // read, and at() throws when there is none.
    return ParseJson(player.Events().Mentioning("request", endpoint).at(0)["form"][field].get<QString>()).value();
}

TEST(ShopJourney, BuyingAPackage)
{
    Player player;
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    player.Tap("shop.buy.1");
    player.Tap("sheet.pay");
    player.UntilText("خرید با موفقیت انجام شد");
    player.Tap("reward.verify");
    player.Wait(2s);

    // A new player has 50 coins and the package adds 1000.
    EXPECT_EQ(player.Get("Coins"), 1050);
    EXPECT_EQ(player.Get("H_Letter"), 4);
    EXPECT_EQ(player.Get("H_Erase"), 3);
    // Get returns this record as text, so the comparison includes the order of the keys.
    EXPECT_EQ(player.Get("VerifyProducts"),
              R"({"LastProduct":"p_1","Number":1,"LastPrice":24900,"Price":24900,"Payments":{}})");
    ASSERT_THAT(StoreCalls(player, "consume"), SizeIs(1));
    EXPECT_EQ(StoreCalls(player, "consume")[0]["sku"], "p_1");
    EXPECT_FALSE(player.Sees("shop"));
    EXPECT_FALSE(player.Sees("dialog.title"));

    const Json summary = FormField(player, "purchase_new.php", "Summary");
    EXPECT_EQ(summary["Price"], 24900);
    EXPECT_EQ(FormField(player, "purchase_new.php", "Payment")["GameData"]["Scene"], "Pay Menu");
    // The same token has to link the payment summary and the receipt, yet must not appear in the
    // log or the analytics below.
    EXPECT_EQ(FormField(player, "/payment/database.php", "receipt")["API"]["Token"], summary["Token"]);
    for (const char* file : {"/purchases.jsonl", "/receipts.jsonl"})
        EXPECT_TRUE(Platform::ReadFile(player.ServerFolder() + file, 64 << 20)) << file;
    for (const char* kind : {"log", "analytics"})
        EXPECT_THAT(player.Events().Mentioning(kind, summary["Token"].get<QString>()), IsEmpty());
}

TEST(ShopJourney, AnUnsteadyTapOnATileBuysAndASidewaysDragDoesNot)
{
    Player player;
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    // The drags below aim at fixed points, so the tile has to be in place before its rectangle is
    // read.
    while (!player.CanTap("shop.buy.1"))
        player.Wait(100ms);
    const Json items = player.Do("see")["items"];
    const auto tile = std::ranges::find(items, Json("shop.buy.1"), [](const Json& item) { return item["name"]; });
    const Json& rect = (*tile)["rect"];
    const int x = rect[0].get<int>() + rect[2].get<int>() / 2;
    const int y = rect[1].get<int>() + rect[3].get<int>() / 2;

    // The first drag covers 30 units sideways around the middle of the tile and must not buy; the
    // second strays 5 units each way and still counts as a tap.
    player.Do(QString("drag %1 %2 %3 %2").arg(x - 15).arg(y).arg(x + 15));
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("sheet.pay"));
    player.Do(QString("drag %1 %2 %3 %4").arg(x).arg(y).arg(x + 5).arg(y + 5));
    player.Until("sheet.pay");
}

TEST(ShopJourney, APurchaseThatDoesNotHappen)
{
    Player player;
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    player.World("online", false);
    player.Tap("shop.buy.1");
    player.UntilText("اینترنت رو وصل کنید");
    EXPECT_THAT(StoreCalls(player, "purchase"), IsEmpty());
    player.Tap("dialog.verify");

    player.World("online", true);
    player.Tap("shop.buy.1");
    player.Tap("sheet.cancel");
    // The notice is due between 550 ms and 750 ms after the cancel, not at once.
    player.Wait(550ms);
    EXPECT_FALSE(player.SeesText("خرید لغو شد!"));
    player.UntilText("خرید لغو شد!", 200ms);
    player.Tap("dialog.verify");
    EXPECT_EQ(player.Get("VerifyProducts"), nullptr);

    player.Restart();
    player.World("billing", false);
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    player.Tap("shop.buy.1");
    player.UntilText("نصب بازار");
    EXPECT_EQ(CountEvents(player, "ERROR_CALL_BAZAAR"), 1);
    player.Tap("dialog.verify");
    player.UntilText("https://bazaar.example/");
}

TEST(ShopJourney, RestoringTwoPurchases)
{
    Player player;
    player.World("owned", {"p_16", "p_10"});
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    TapRestore(player);
    player.Tap("reward.verify");
    player.UntilGone("reward.window");

    // Both products are granted through one reward window: 450 coins are the first 50 and 400
    // restored ones, and the record counts two purchases.
    EXPECT_EQ(player.Get("Coins"), 450);
    EXPECT_EQ(player.Get("Rings"), 30);
    EXPECT_THAT(StoreCalls(player, "consume"), SizeIs(2));
    EXPECT_EQ(player.GetRecord("VerifyProducts")["Number"], 2);
    EXPECT_EQ(player.GetRecord("VerifyProducts")["Price"], 20800);

    // Both are consumed by now, so the second restore finds nothing and asks for a payment number
    // instead. A text that is no number is refused and the question comes back; 1234 is looked up
    // and not found.
    OpenShop(player);
    TapRestore(player);
    player.UntilText("پرداختی از بازار برای بازیابی پیدا نشد.");
    player.Tap("dialog.verify");
    player.UntilText("شناسه پرداخت");
    player.Wait(500ms);
    player.Input("dialog.input", "-");
    player.Tap("dialog.verify");
    player.UntilText("اعداد نادرست");
    player.Tap("dialog.verify");
    player.UntilText("شناسه پرداخت");
    player.Wait(500ms);
    player.Input("dialog.input", "1234");
    player.Tap("dialog.verify");
    player.UntilText("پرداختی یافت نشد!");
}

TEST(ShopJourney, TheSpecialOfferIsSoldOnce)
{
    Player player;
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    player.Tap("shop.buy.12");
    player.Tap("sheet.pay");
    player.Tap("reward.verify");
    OpenShop(player);
    EXPECT_FALSE(player.Sees("shop.buy.12"));
    player.Back();
    player.UntilGone("shop");
}

TEST(ShopJourney, BuyingInALevel)
{
    Player player;
    StartInLevel(player, EarlyLevel);
    player.Tap("level.coins.icon");
    player.Tap("shop.buy.2");
    player.Tap("sheet.pay");
    player.Tap("reward.verify");
    player.Wait(2s);
    EXPECT_EQ(player.TextOf("level.coins"), "2550");
    // The request names the place of the purchase: the level's row here, the scene "Pay Menu" when
    // buying from the menu.
    EXPECT_EQ(FormField(player, "purchase_new.php", "Payment")["GameData"]["LevelRow"], 1);
}

TEST(ShopJourney, ThePlusOfTheCounterOpensTheCoinPacksEachTime)
{
    Player player;
    StartAtMenu(player, 5);
    player.World("ads", "noFill");
    player.Tap("menu.coins.add");
    // The first visit ends without a purchase, so that the second one proves the button still
    // works.
    player.Tap("coinShop.close");
    player.UntilGone("coinShop");

    player.Tap("menu.coins.add");
    player.Tap("coinShop.buy.2");
    player.Tap("sheet.pay");
    player.Tap("reward.verify");
    player.Wait(2s);
    // The coin packs stay open after the reward, so their own counter is read: 50 and 2500 make
    // 2550.
    EXPECT_EQ(player.TextOf("coinShop.coins"), "2550");
}

TEST(ShopJourney, APurchaseThatWaitsForTheDiskIsToldWhileItWaitsAndShownWhenItLands)
{
    const QString stopped = "فضای دستگاه پر است و پیشرفت بازی ذخیره\u00A0نمی\u200Cشود. "
                            "کمی جا باز کنید تا دوباره ذخیره\u00A0شود.";
    const QString kept = "خریدتان محفوظ است و به\u200Cمحض اینکه ذخیره ممکن شود "
                         "به حسابتان می\u200Cرسد.";
    const QString succeeded = "خرید با موفقیت انجام شد";
    // Whether the disk takes writes again only once both notices have been read, or while the first is open.
    for (const bool isFullUntilRead : {true, false}) {
        SCOPED_TRACE(isFullUntilRead ? "Full until both are read" : "Room again at once");
        Player player;
        player.World("owned", {"p_1"});
        StartAtMenu(player, EarlyLevel);
        OpenShop(player);
        // Set only now, so that the launch could still save. From the next write on, each one
        // fails until the fault is taken away.
        player.World("writeFault", {{"nth", 1}, {"lasting", true}});
        TapRestore(player);
        player.UntilText(stopped);
        if (isFullUntilRead) {
            player.Tap("dialog.verify");
            player.UntilText(kept);
            EXPECT_FALSE(player.SeesText(succeeded));
            player.Tap("dialog.verify");
            player.UntilGone("dialog.window");
        }
        // In the second case the first notice is still open here, and the reward window must
        // appear without waiting for it to be read.
        player.World("writeFault", nullptr);
        player.Until("reward.window");
        if (!isFullUntilRead) {
            player.Tap("dialog.verify");
            player.UntilGone("dialog.window");
        }
        // Nothing says that it is still waiting, and nothing says so twice.
        player.Wait(2s);
        EXPECT_FALSE(player.SeesText(kept));
        EXPECT_FALSE(player.Sees("dialog.window"));
        EXPECT_TRUE(player.SeesText(succeeded));
        player.Tap("reward.verify");
        player.Wait(2s);
        EXPECT_EQ(player.Get("H_Letter"), 4);
        EXPECT_THAT(Owned(player), IsEmpty());
    }
}

TEST(ShopJourney, APurchaseShowsItsGoodsOnlyOnceTheDiskHoldsThemForGood)
{
    const QString kept = "خریدتان محفوظ است و به\u200Cمحض اینکه ذخیره ممکن شود";
    Player player;
    player.World("owned", {"p_1"});
    StartAtMenu(player, EarlyLevel);
    OpenShop(player);
    // The goods' commit lands, but a power cut could still undo it.
    player.World("writeFault", {{"flush", true}});
    TapRestore(player);
    player.UntilText(kept);
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("reward.window"));
    EXPECT_FALSE(player.SeesText("ذخیره\u00A0نمی\u200Cشود"));
    // Until the goods are on the disk for good, the store's copy is what a later restore would
    // need, so it must not be consumed yet.
    EXPECT_THAT(StoreCalls(player, "consume"), IsEmpty());
    player.Tap("dialog.verify");
    player.UntilGone("dialog.window");

    player.World("writeFault", nullptr);
    player.Until("reward.window");
    player.Tap("reward.verify");
    player.Wait(2s);
    EXPECT_EQ(player.Get("H_Letter"), 4);
    EXPECT_THAT(Owned(player), IsEmpty());
}

TEST(ShopJourney, APurchaseIsGrantedOnceWhereverTheGameDies)
{
    // Each frame from the payment to the consume, and then the coins' flight. Below 0 the player has yet to pay.
    std::set<std::pair<bool, bool>> grantedAndOwned;
    for (const int frames : {-1, 0, 1, 2, 3, 15}) {
        SCOPED_TRACE(frames);
        Player player;
        StartAtMenu(player, EarlyLevel);
        OpenShop(player);
        player.Tap("shop.buy.1");
        player.Until("sheet.pay");
        const bool paid = frames >= 0;
        if (paid) {
            player.Tap("sheet.pay");
            // At 16 ms a frame, the kill falls 0, 16, 32, 48 or 240 ms after the payment.
            player.Wait(frames * 16ms);
        }
        player.Kill();

        player.Restart();
        // Read before the next launch can repair anything: whether the coins were granted, and
        // whether the store still holds the purchase. Neither would mean a paid purchase lost.
        if (paid)
            grantedAndOwned.emplace(player.Get("Coins") == 1050, !Owned(player).empty());
        StartAtMenu(player, EarlyLevel);
        OpenShop(player);
        TapRestore(player);
        player.Wait(2s);

        // Whatever the kill left undone, the restore completes it and adds nothing twice: 50 and
        // 1000 coins, with one purchase on record. Unpaid, the 50 stay as they were.
        EXPECT_EQ(player.TextOf("menu.coins"), paid ? "1050" : "50");
        EXPECT_THAT(Owned(player), IsEmpty());
        if (paid) {
            EXPECT_EQ(player.Get("Coins"), 1050);
            EXPECT_EQ(player.Get("H_Letter"), 4);
            EXPECT_EQ(player.GetRecord("VerifyProducts")["Number"], 1);
        }
    }
    // The game died before the grant, between the grant and the consume, and after both.
    EXPECT_EQ(grantedAndOwned, (std::set<std::pair<bool, bool>>{{false, true}, {true, true}, {true, false}}));
}

} // namespace
