/*
 * Follows the player through launch and the main menu: terms, greeting, start-up windows, rewards,
 * prompts, settings and the ways into a level. A test sets stored keys or the simulated world
 * first, launches, and then lets SettleMenu or UntilGone pass the busy phase before it checks the
 * menu. Several tests restart the same player to show that something happens once. That works
 * because storage and the event log both outlast Restart, so a count of 1 after two launches means
 * that the second added nothing.
 */
#include "journeys/setups.h"

namespace {

TEST(MenuJourney, TheTermsAreAskedOnceAndOnlyOnInternationalStores)
{
    Player player;
    const auto launchAbroad = [&player](const char* store) {
        // The store and country are set anew before each launch. Both launches use the same
        // country, so the difference in outcome comes from the store.
        player.World("store", store);
        player.World("country", "US");
        player.Launch();
        player.Wait(1s);
    };

    launchAbroad("Bazaar");
    EXPECT_NE(player.Scene(), "terms");

    player.Restart();
    launchAbroad("GooglePlay");
    EXPECT_TRUE(player.Sees("terms.start"));
    // The start button is there but dead until the terms are accepted; reading the privacy page
    // does not wake it.
    EXPECT_FALSE(player.CanTap("terms.start"));
    player.Tap("terms.privacy");
    EXPECT_EQ(player.Events().Mentioning("link", "/privacy").size(), 1);
    player.Tap("sheet.return");
    player.Tap("terms.accept");
    player.Tap("terms.start");
    player.UntilGone("terms.panel");
    EXPECT_EQ(player.Get("TermsOfService"), 1);

    player.Restart();
    launchAbroad("GooglePlay");
    EXPECT_NE(player.Scene(), "terms");
}

TEST(MenuJourney, TheFirstMenuGreetsOnceAndPlayGoesStraightIntoTheLevel)
{
    Player player;
    player.Launch();
    player.Until("talk.text");
    EXPECT_FALSE(player.Sees("games"));
    SettleMenu(player);
    EXPECT_EQ(CountEvents(player, "Cloud_Open"), 1);
    for (const char* key : {"UpdateResetContent", "LevelNewVersion2", "CloudStartup"})
        EXPECT_EQ(player.Get(key), 1) << key;
    EXPECT_EQ(player.Get("story_opening"), 1000);
    EXPECT_FALSE(player.Get("VisitTime").is_null()) << "the trusted date was not active";

    player.Tap("menu.play");
    player.UntilScene("level");

    player.Restart();
    player.Launch();
    player.Until("menu.play");
    player.UntilGone("menu.busy");
    EXPECT_TRUE(player.CanTap("menu.play"));
    // Still 1 after the second launch: the log kept the first event and gained no other.
    EXPECT_EQ(CountEvents(player, "Cloud_Open"), 1);
    EXPECT_EQ(CountEvents(player, "UPDATE_RESET_CONTENT"), 1);
}

TEST(MenuJourney, StartUpWindowsWaitForTheOneThatIsOpen)
{
    Player player;
    PutAtLevel(player, 2);
    // These two values make the games window and the tutorial due at this launch, while the tap
    // below opens the settings by hand.
    player.Set("OtherGames", 0);
    player.Set("MenuTurorial", -1);
    player.Launch();
    player.Tap("menu.settings");

    const std::array windows{"settings", "games", "tutorial.picture"};
    QStringList shown;
    // In each turn one window may be in sight, and Back then makes way for the next. Two at once
    // would make the list longer than turn + 1, and so would fail at that turn. The order is left
    // open.
    for (size_t turn = 0; turn < windows.size(); ++turn) {
        player.Wait(4s);
        for (const char* window : windows) {
            if (player.Sees(window))
                shown << window;
        }
        ASSERT_EQ(shown.size(), turn + 1) << shown.join(' ').toStdString();
        player.Back();
    }
    // The call returns how many entries it removed, so 0 means three different windows.
    EXPECT_EQ(shown.removeDuplicates(), 0);
    player.UntilGone("menu.busy");
    EXPECT_EQ(player.Get("OtherGames"), 1);
}

TEST(MenuJourney, AWindowTakesNoTapBeforeItHasSettled)
{
    Player player;
    PutAtLevel(player, 3);
    player.Set("OtherGames", 0);
    player.Launch();
    player.Until("games");
    // The same tap is made twice: right after the window appears it must do nothing, and a second
    // later it must close it.
    TapItsMiddleAtOnce(player, "games.ok");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("games"));
    TapItsMiddleAtOnce(player, "games.ok");
    player.UntilGone("games");
}

TEST(MenuJourney, PagesTurnOnlyWhenTheMenuIsFreeAndTheBackKeyLeadsHome)
{
    Player player;
    PutAtLevel(player, 3);
    player.Launch();
    // Tapped while the menu is still busy, so the page must not turn and the play button is still
    // there afterwards.
    player.Tap("menu.play");
    SettleMenu(player);
    ASSERT_TRUE(player.Sees("menu.play"));

    EnterLevel(player);
    player.Tap("level.pause");
    player.Tap("pause.home");
    SettleMenu(player);
    // Coming home from a level leads to the page with the level list, and the back key goes one
    // page further, to the main one.
    EXPECT_TRUE(player.CanTap("level.play"));
    player.Back();
    player.Until("menu.play");
}

TEST(MenuJourney, APlayerBackAfterFiveDaysIsPaidOnceEvenWhenQuittingAtOnce)
{
    Player player;
    StartAtMenu(player, 3);
    player.Set("Coins", 50);
    player.Set("H_Letter", 0);
    player.Set("H_Erase", 0);

    player.Restart("2025-03-08T14:40:00");
    player.Launch();
    player.Until("reward.window");
    // The game is quit while the reward window is still opening. The second launch, five minutes
    // later, finds the gift already paid: 50 + 100 coins and one use of each hint, not two.
    player.Wait(400ms);
    player.Restart("2025-03-08T14:45:00");
    player.Launch();
    SettleMenu(player);

    EXPECT_EQ(player.Get("Coins"), 150);
    EXPECT_EQ(player.Get("Rings"), 8);
    EXPECT_EQ(player.Get("H_Letter"), 1);
    EXPECT_EQ(player.Get("H_Erase"), 1);
    EXPECT_EQ(CountEvents(player, "GIFT_OLD_USERS_AFTER_5_DAY"), 1);
}

TEST(MenuJourney, TheCalendarIsLockedUntilLevelThirtyAndThenIntroduced)
{
    Player player;
    StartAtMenu(player, 29);
    player.Events().Clear();
    player.Tap("menu.calendar");
    player.UntilText("از مرحله 30 به بعد");
    EXPECT_EQ(CountEvents(player, "GAME_LOCK"), 1);
    // The lock is decided before anything is asked of the server.
    EXPECT_THAT(player.Events().Mentioning("request", "dailygame"), testing::IsEmpty());

    player.Restart();
    PutAtLevel(player, 30);
    player.Set("DailyGameMenu", 0);
    player.Launch();
    player.Until("intro.calendar.ok");
    // Leaving by the back key also counts as having seen the introduction.
    player.Back();
    player.UntilGone("menu.busy");
    EXPECT_EQ(player.Get("DailyGameMenu"), 1);
}

TEST(MenuJourney, TheRatePromptComesAtItsLevelAndKeepsTheInvitationAway)
{
    Player player;
    PutAtLevel(player, 21);
    player.Set("Rating", 21);
    player.Set("InviteFriends", 0);
    player.Launch();
    player.Until("rate.ok");
    // The number already changes from 21 to 39 while the prompt is open, before any answer.
    EXPECT_EQ(player.Get("Rating"), 39);
    player.Tap("rate.ok");
    player.UntilText("bazaar://comment");
    player.Tap("sheet.return");
    SettleMenu(player);
    EXPECT_EQ(player.Get("Rating"), -50);
    // The invitation was due as well, but it gives way to the prompt and comes at the next launch.
    EXPECT_EQ(player.Get("InviteFriends"), 0);

    player.Restart();
    player.Launch();
    SettleMenu(player);
    EXPECT_EQ(player.Get("InviteFriends"), 1);
}

TEST(MenuJourney, AForcedUpdateIsOfferedOnceAndMayBeDeclined)
{
    const Json newer{{"Version", "1.1.0"}, {"Settings", {{"ForceUpdate", true}}}};
    Player player;
    // The patch has to be in place before the launch that reads the file.
    player.World("fault", {{"path", "_message.json"}, {"mode", "patch"}, {"body", {{"New", newer}}}});
    StartAtMenu(player, 3);
    player.Tap("menu.continue");
    player.Tap("dialog.verify");
    player.Tap("sheet.return");
    // Accepting leads out to the store sheet. Back from it the player stays in the menu, and no
    // level starts by itself.
    player.Wait(3s);
    EXPECT_EQ(player.Scene(), "menu");

    // Answered once, from whichever button: the level list's start asks nothing more.
    player.Tap("menu.play");
    SettleMenu(player);
    player.Tap("level.play");
    player.UntilScene("level");
}

TEST(MenuJourney, NoLevelIsLoadedOnceTheCampaignIsComplete)
{
    Player player;
    StartAtMenu(player, 121);
    player.Tap("menu.continue");
    player.UntilText("مراحل جدید در حال طراحی هستند");
    player.Tap("dialog.verify");
    player.Wait(3s);
    // The long address is cut to one line, as high as the sheet's first line in the same size.
    const Json seen = player.Do("see");
    std::map<QString, int> heights;
    // Maps each item to its height, under its name or, if it has none, under its text. Of items
    // with the same key the last one counts, and at() throws for a missing one, which fails the
    // test.
    for (const Json& item : seen["items"])
        heights[item["name"] == "" ? item["text"].get<QString>() : item["name"].get<QString>()] = item["rect"][3];
    EXPECT_EQ(heights.at("sheet.text"), heights.at("شبیه‌سازی‌شده · Simulated"));
    EXPECT_EQ(player.Scene(), "menu");
    // The subject must arrive percent-encoded, with %20 for spaces and %5B and %5D for square
    // brackets.
    EXPECT_EQ(player.Events().Mentioning("link", "?subject=Velmorinta%20Game%20%5BBazaar%5D").size(), 1);
}

TEST(MenuJourney, SettingsKeepTheMusicOffAndAllowOneRestart)
{
    Player player;
    StartInLevel(player, 1);
    player.Do("keys کتاب");
    player.Wait(4s);
    // The word must be stored first, or its absence after the restart would prove nothing.
    ASSERT_EQ(player.GetRecord("GameLevel")["Rows"][0]["Word"], "کتاب");
    const auto openSettings = [&player] {
        player.Tap("level.pause");
        player.Tap("pause.settings");
        player.Until("settings.music");
    };

    openSettings();
    player.Tap("settings.music");
    EXPECT_EQ(player.Get("Music2"), 0);

    // The log is emptied so that the one scene load counted below is the restart's own.
    player.Events().Clear();
    player.Tap("settings.restart");
    player.Tap("dialog.verify");
    player.Wait(3s);
    EXPECT_EQ(player.Get("ResetLevel"), 1);
    EXPECT_EQ(CountEvents(player, "LEVEL_RESTART"), 1);
    EXPECT_EQ(player.Events().Matching("scene", {{"name", "level"}}).size(), 1);
    EXPECT_THAT(player.Get("GameLevel").dump(), testing::Not(testing::HasSubstr("کتاب")));

    openSettings();
    EXPECT_FALSE(player.Sees("settings.restart"));

    player.Restart();
    PutAtLevel(player, 12);
    // A claim long ago, in the form that the game writes: a value that it never writes gives way to the profile's.
    player.Set("GameDailyBouns",
               DumpJson({{"Start", "2000/01/01 00:00:00"}, {"Check", "2000/01/01 00:00:00"}, {"Day", 2}}));
    OpenLevel(player);
    openSettings();
    EXPECT_TRUE(player.Sees("settings.restart")) << "the daily bonus brings it back";
}

TEST(MenuJourney, TheSettingsNameTheVersionAsTheCreditsDo)
{
    Player player;
    StartAtMenu(player, 3);
    player.Tap("menu.settings");
    player.Until("settings.version");
    const QString version = player.TextOf("settings.version");
    player.Tap("settings.credits");
    player.Until("credits.version");
    const QString credits = player.TextOf("credits.version");
    // The line break makes the version match the whole first line: "1.0" would not pass against
    // "1.0.1".
    EXPECT_TRUE(credits.startsWith(version + "\n"))
        << version.toStdString() << " against " << credits.toStdString();
}

} // namespace
