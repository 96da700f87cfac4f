/*
 * Drives the daily puzzle calendar from the main menu: unlocking days, winning them, collecting
 * star chests and meeting server or network failures. The fixture fixes the date and the purse,
 * and its helpers chain into the usual path of opening the page, buying a day, winning it and
 * landing on the page again. Progress is checked through the month's stored text, the coins and
 * the counted events. Stored values and server changes that shape the page have to be in place
 * before it is opened.
 */
#include "journeys/setups.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A stored month that begins with these entries; its other days are locked.
QString StarsText(const QString& beginning, int days = 30)
{
    // The first entry stands before the days, so the number of commas is the number of days
    // already given. "2,1" with 28 days has one comma and gets 27 locked days more. A beginning
    // that fills the month gets nothing added.
    return beginning + QString(",-1").repeated(days - beginning.count(u','));
}

/// On 5 Mehr 1403, a player who has met the calendar before.
class CalendarJourney : public testing::Test {
protected:
    CalendarJourney()
    {
        player.Set("DailyGameBegin", 1);
        player.Set("Coins", 500);
        // An interstitial would follow every level.
        player.World("ads", "noFill");
    }

    // Changes fields of the served calendar settings rather than replacing the whole reply. The
    // tests call it before the menu is reached.
    void Configure(const Json& changes)
    {
        player.World("fault", {{"path", "dailygame.json"}, {"mode", "patch"}, {"body", changes}});
    }

    void TurnToCalendar()
    {
        player.Tap("menu.calendar");
        player.Until("calendar.day.1");
        // The page's days can be found while the cover still lies over them, so both waits are
        // needed before a test taps.
        player.UntilGone("cover");
    }

    void OpenCalendar()
    {
        // Level 31 is the campaign's position, which a calendar win must leave untouched.
        StartAtMenu(player, 31);
        TurnToCalendar();
    }

    /// Solves the day that is starting and comes back to the page.
    void Win()
    {
        player.UntilScene("level");
        player.UntilGone("cover");
        player.Do("solve");
        player.Tap("victory.menu");
        player.UntilScene("menu");
    }

    void BuyDay(int day)
    {
        // Opens the day's unlock window and pays there. It does not wait for the outcome, since
        // the purchase may lead to the level, the shop or an error.
        player.Tap("calendar.day." + QString::number(day));
        player.Tap("calendar.unlock.coins");
    }

    /// What each chest of the bar shows, in its order: the texts within it.
    std::vector<QString> Milestones()
    {
        // One snapshot serves the whole search, so chests and texts are compared at the same
        // moment. Chests are numbered from 0 and the first missing number ends the list; with none
        // shown it is empty.
        const Json seen = player.Do("see");
        const auto bounds = [](const Json& item) {
            const Json& rect = item["rect"];
            return QRect(rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>());
        };
        std::vector<QString> milestones;
        for (int chest = 0;; ++chest) {
            const Json name(QString("calendar.milestone.%1").arg(chest));
            const auto milestone =
                std::ranges::find(seen["items"], name, [](const Json& item) { return item["name"]; });
            if (milestone == seen["items"].end())
                return milestones;
            QStringList texts;
            // The texts have no names of their own, so they are matched to a chest by lying wholly
            // inside its rectangle. A chest holding "+50" and "2" gives "+50 2".
            for (const Json& item : seen["items"])
                if (item["name"] == "" && bounds(*milestone).contains(bounds(item)))
                    texts << item["text"].get<QString>();
            milestones.push_back(texts.join(' '));
        }
    }

    // A month is keyed by year and month run together, so 140307 is month 7 of 1403.
    QString Stars(int month = 140307) { return player.Get("DailyStars_" + QString::number(month)).get<QString>(); }
    int Coins() { return player.Get("Coins").get<int>(); }

    Player player{{.Now = "2024-09-26T14:37:10"}};
};

TEST_F(CalendarJourney, TodayIsFreeAndASecondStarPaysTheFirstChest)
{
    player.Set("DailyGameBegin", 0);
    OpenCalendar();
    player.Tap("calendar.welcome.ok");
    SettleMenu(player);
    EXPECT_EQ(player.Get("DailyGameBegin"), 1);
    EXPECT_FALSE(player.CanTap("calendar.day.6"));
    EXPECT_FALSE(player.CanTap("calendar.next"));
    // Its coins as a gain, read from the right in Persian, over the stars that it needs.
    EXPECT_THAT(Milestones(),
                ElementsAre("\u200F+50 2", "\u200F+100 7", "\u200F+150 14", "\u200F+200 22", "\u200F+400 30"));

    player.Tap("calendar.day.5");
    player.UntilScene("level");
    EXPECT_EQ(player.TextOf("level.title"), "5 مهر 1403");
    EXPECT_THAT(player.Events().Mentioning("request", "dailygame/calendar/1403/140307/14030705.json"), SizeIs(1));
    EXPECT_EQ(CountEvents(player, "START_LEVEL"), 1);
    EXPECT_EQ(Coins(), 500);
    Win();
    // The fifth day holds 1 for its star and the others stay at -1. The leading -10 remains, as
    // one star does not reach the first chest's two.
    EXPECT_EQ(Stars(), StarsText("-10,-1,-1,-1,-1,1"));
    SettleMenu(player);
    EXPECT_EQ(player.TextOf("calendar.stars"), "1");

    const int before = Coins();
    BuyDay(3);
    // The repeated tap must not take another 50 coins or count a second unlock.
    player.Try("tap calendar.unlock.coins");
    player.UntilScene("level");
    EXPECT_EQ(Coins(), before - 50) << "A double tap pays once";
    EXPECT_EQ(CountEvents(player, "UNLOCK_BY_COIN"), 1);
    EXPECT_EQ(CountEvents(player, "START_PAST_LEVEL"), 1);
    Win();

    // Read after the win, so the difference found later is the chest's 50 coins alone. The chest
    // also turns the leading entry into 2, the number of stars held.
    const int beforeChest = Coins();
    player.UntilText("جایزه فصل اول\nمهر 1403 دریافت شد");
    SettleMenu(player);
    EXPECT_EQ(Stars(), StarsText("2,-1,-1,1,-1,1"));
    EXPECT_EQ(Coins(), beforeChest + 50);
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(31)));
}

TEST_F(CalendarJourney, AWinInLastYearsMonthReturnsThereEvenAfterMidnight)
{
    Configure({{"StartParse", 14021201}});
    OpenCalendar();
    // Going back from month 7 of 1403 to month 12 of 1402 takes seven steps, and the configured
    // start lets the page go no further.
    for (int step = 0; step < 7; ++step)
        player.Tap("calendar.previous");
    EXPECT_FALSE(player.CanTap("calendar.previous"));

    BuyDay(29);
    Win();
    SettleMenu(player);
    EXPECT_EQ(player.TextOf("calendar.month"), "اسفند 1402");

    BuyDay(1);
    player.UntilScene("level");
    // The stored current day is changed while the level is open. The win must still count for the
    // month it was started from, and the page must return there.
    player.Set("DailyGameCurrentParse", "14030704");
    Win();
    player.UntilText("جایزه فصل اول\nاسفند 1402 دریافت شد");
    SettleMenu(player);
    // The month has 29 days: the helper writes day 1 as won and days 2 to 28 as locked, and the
    // won day 29 is appended.
    EXPECT_EQ(Stars(140212), StarsText("2,1", 28) + ",1");

    for (int step = 0; step < 7; ++step)
        player.Tap("calendar.next");
    EXPECT_EQ(player.TextOf("calendar.month"), "مهر 1403");
}

TEST_F(CalendarJourney, TheFourthChestIsPickedAndCannotBeLeftUnopened)
{
    // With 23 stars the fourth chest, due at 22, has been reached, while the leading 15 shows that
    // payment stopped after the third, due at 14.
    const QString days = QString(",1").repeated(23);
    player.Set("DailyStars_140306", StarsText("15" + days, 31));
    player.Set("DailyGame", "140306");
    player.Set("DailyGameCurrentParse", "14030705");
    OpenCalendar();

    player.Until("calendar.chest");
    EXPECT_EQ(Stars(140306), StarsText("15" + days, 31)) << "A quit now must leave it due";
    // The back key must not dismiss an unopened chest; the box tapped afterwards proves that it is
    // still there.
    player.Back();
    player.Wait(1s);
    const int before = Coins();
    player.Tap("calendar.chest.box.1");
    player.Tap("calendar.chest.close");
    SettleMenu(player);
    EXPECT_EQ(Stars(140306), StarsText("23" + days, 31));
    EXPECT_GE(Coins(), before + 200) << "What its milestone promises";
    EXPECT_TRUE(player.CanTap("calendar.day.31"));
}

TEST_F(CalendarJourney, APlayerShortOfCoinsMeetsTheShopAndUnlocksByVideo)
{
    // One coin short of the price of 50, so paying leads to the shop and leaves no record for the
    // month.
    player.Set("Coins", 49);
    player.World("ads", "plenty");
    OpenCalendar();
    BuyDay(2);
    player.Tap("shop.close");
    SettleMenu(player);
    EXPECT_EQ(CountEvents(player, "UNLOCK_NO_COIN"), 1);
    EXPECT_TRUE(player.Get("DailyStars_140307").is_null());

    player.Tap("calendar.day.2");
    EXPECT_EQ(player.TextOf("calendar.unlock.text"),
              "2 مهر 1403\nقفل این معما با 50 سکه یا پخش یک تبلیغ باز می\u200Cشود");
    player.Tap("calendar.unlock.video");
    player.Tap("sheet.watch");
    player.UntilScene("level");
    // The 0 marks day 2 as unlocked but not yet won, a state distinct from the locked -1. The
    // video paid for it, so the 49 coins remain.
    EXPECT_EQ(Stars(), StarsText("-10,-1,0"));
    EXPECT_EQ(player.Get("VideoAdsCoinsDailyGame"), 1);
    EXPECT_EQ(Coins(), 49);
}

TEST_F(CalendarJourney, ADayThatCannotBeFetchedStaysUnlockedAndCostsNothingMore)
{
    const auto serve = [this](const Json& body) {
        player.World("fault", {{"path", "14030702.json"}, {"mode", "reply"}, {"body", body}});
    };
    const auto puzzleWith = [](const char* asset) {
        const Json clue{{"Text", "؟"}, {"Asset", asset}, {"Reply", "سیب"}};
        return Json{{"Levels", {{"Question", Json::array({clue})}}}};
    };
    // Waits until the dialog has gone, so that the next tap reaches the day beneath it.
    const auto dismissError = [this] {
        player.UntilText("از سمت سرور مشکلی پیش آمده");
        player.Tap("dialog.verify");
        player.UntilGone("dialog.verify");
    };
    OpenCalendar();

    // Three unusable replies follow: one that is not JSON, one without clues and one whose clue
    // lacks an answer. Each must end in the same error and leave the day open to another try.
    serve("<html>");
    BuyDay(2);
    dismissError();
    serve({{"Levels", {{"Question", Json::array()}}}});
    player.Tap("calendar.day.2");
    dismissError();
    serve({{"Levels", {{"Question", Json::array({Json{{"Text", "No answer"}}})}}}});
    player.Tap("calendar.day.2");
    dismissError();
    EXPECT_EQ(CountEvents(player, "PLAYGAME_ERROR"), 3);

    serve(puzzleWith("pic_missing"));
    player.Tap("calendar.day.2");
    dismissError();
    EXPECT_EQ(CountEvents(player, "DOWNLOADASSETS_ERROR"), 1);
    EXPECT_EQ(Stars(), StarsText("-10,-1,0"));

    serve(puzzleWith("pic_apple"));
    player.Tap("calendar.day.2");
    player.Until("clue.picture");
    // Five attempts cost one unlock: 500 less 50.
    EXPECT_EQ(Coins(), 450);
}

TEST_F(CalendarJourney, OfflineNeitherThePageNorADayOpens)
{
    StartAtMenu(player, 31);
    player.World("online", false);
    player.Tap("menu.calendar");
    player.UntilText("برای ورود به بازی روزانه به اینترنت متصل شوید");
    player.Tap("dialog.verify");

    player.World("online", true);
    TurnToCalendar();
    player.World("online", false);
    // Today's puzzle is free, so the connection is the one thing in the way, and no request may be
    // made for it.
    player.Tap("calendar.day.5");
    player.UntilText("خطای اینترنت!");
    EXPECT_THAT(player.Events().Mentioning("request", "14030705"), IsEmpty());
}

TEST_F(CalendarJourney, ThePageStaysShutWhileTheServerHasClosedIt)
{
    Configure({{"Active", false}, {"Error", "X"}});
    StartAtMenu(player, 31);
    player.Tap("menu.calendar");
    player.Tap("dialog.verify");
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("page.calendar"));
    EXPECT_EQ(CountEvents(player, "SERVER_ERROR_X"), 1);
}

TEST_F(CalendarJourney, TheBackKeyClosesItsWindowsBeforeItLeavesThePage)
{
    OpenCalendar();
    for (const char* opener : {"calendar.help", "calendar.day.1"}) {
        player.Tap(opener);
        player.Wait(500ms);
        // An open window blocks the home button, so whether that button can be tapped tells
        // whether the window is open.
        EXPECT_FALSE(player.CanTap("menu.home"));
        player.Back();
        player.Wait(500ms);
        EXPECT_TRUE(player.CanTap("menu.home"));
    }
    player.Back();
    player.Until("menu.play");
}

} // namespace
