/*
 * Plays sessions against the game to check what surrounds the levels: the choice of language, the
 * back key, the cover between scenes, the fit to a screen and the sound switches. Each test drives
 * its own Player with taps and waits, then checks the screen, the stored keys or the recorded
 * events. Some waits are exact limits rather than pauses, so a changed animation length can fail a
 * test.
 */
#include "core/security/security.h"
#include "journeys/setups.h"
#include "platform/data/files.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

void LaunchAbroad(Player& player, const char* store)
{
    player.World("store", store);
    player.World("country", "us");
    player.Launch();
}

void AcceptTerms(Player& player)
{
    player.Tap("terms.accept");
    player.Tap("terms.start");
}

TEST(LanguageJourney, AnIranianStoreGoesStraightToPersian)
{
    Player player;
    LaunchAbroad(player, "Bazaar");
    // The language scene must still stand after 450 ms, without offering a choice, and have given
    // way to the menu by 600 ms.
    player.Wait(450ms);
    EXPECT_EQ(player.Scene(), "language");
    EXPECT_FALSE(player.Sees("language.persian"));
    player.Wait(150ms);
    EXPECT_EQ(player.Scene(), "menu");
    EXPECT_EQ(player.Get("EnglishContent"), 1);

    const auto clientId = player.Get("GameClinetId").get<QString>();
    player.Quit();
    // The profile is encrypted under the stored client id, so the test decrypts the file itself to
    // see which keys it holds.
    const QByteArray profile = Platform::ReadFile(player.DataFolder() + "/database.bytes", 64 << 20).value();
    const Json keys = ParseJson(Game::Utility::Security::DecryptData(clientId, profile).value()).value();
    EXPECT_FALSE(keys.contains("EnglishContent")) << "the choice belongs to the device";
}

TEST(LanguageJourney, EnglishIsAskedAgainAndPersianIsRemembered)
{
    Player player;
    LaunchAbroad(player, "GooglePlay");
    AcceptTerms(player);
    player.Tap("language.english");
    player.UntilScene("level");
    // Under EnglishContent, Persian is stored as 1 and English is not stored at all, which is why
    // the next launch asks again.
    EXPECT_TRUE(player.Get("EnglishContent").is_null());

    player.Back();
    player.UntilText("Do you want to exit the game?");
    player.Tap("dialog.verify");
    EXPECT_TRUE(player.Try("wait 100").value("quit", false));
    EXPECT_THAT(player.Events().Mentioning("log", "App is Quit"), SizeIs(1));

    player.Restart();
    LaunchAbroad(player, "GooglePlay");
    player.Tap("language.persian");
    player.UntilScene("menu");
    EXPECT_EQ(player.Get("EnglishContent"), 1);

    player.Restart();
    LaunchAbroad(player, "GooglePlay");
    player.UntilScene("menu");
}

/// The visible texts in Persian letters, but for an ad's own words.
QStringList PersianTexts(Player& player)
{
    static const QRegularExpression Persian("[\\x{0600}-\\x{06FF}]");
    QStringList texts;
    const Json items = player.Do("see")["items"];
    for (const Json& item : items) {
        const auto text = item["text"].get<QString>();
        if (!item["name"].get<QString>().startsWith("ad.") && text.contains(Persian))
            texts.append(text);
    }
    return texts;
}

TEST(LanguageJourney, TheEnglishLoopShowsNoPersian)
{
    Player player;
    StartInEnglish(player, 6);
    player.Until("board.frame");
    player.Wait(3s);
    EXPECT_THAT(PersianTexts(player), IsEmpty()) << "on the board";
    // The order is a path: pause.settings is reached through level.pause, and settings.restart
    // through the settings. Whatever shows dialog.cancel or dialog.close is closed in between, so
    // that the last window does not cover the board for the solve below.
    for (const char* opened : {"hint.free", "level.pause", "pause.settings", "settings.restart"}) {
        player.Tap(opened);
        player.Wait(1s);
        EXPECT_THAT(PersianTexts(player), IsEmpty()) << "after " << opened;
        if (player.Sees("dialog.cancel"))
            player.Tap("dialog.cancel");
        else if (player.Sees("dialog.close"))
            player.Tap("dialog.close");
    }
    player.Do("solve");
    player.Until("victory.menu");
    EXPECT_THAT(PersianTexts(player), IsEmpty()) << "at the victory";
}

TEST(LanguageJourney, AnIPhoneAbroadIsOfferedTheChoice)
{
    Player player;
    LaunchAbroad(player, "iPhone");
    AcceptTerms(player);
    player.Until("language.english");
}

TEST(BackKeyJourney, TheMainPageAsksBeforeQuittingAndOtherPagesLeadHome)
{
    Player player;
    StartAtMenu(player, 3);
    player.Back();
    player.UntilText("تایید خروج");
    player.Back();
    player.UntilGone("dialog.window");
    EXPECT_THAT(player.Events().Mentioning("log", "[EVENT ID] == 2"), SizeIs(1));

    player.Tap("menu.play");
    player.Until("level.play");
    player.UntilGone("cover");
    SettleMenu(player);
    player.Back();
    player.Wait(2100ms);
    EXPECT_TRUE(player.CanTap("menu.play"));
}

TEST(BackKeyJourney, ADoubleTapLeavesTheLevelOnce)
{
    Player player;
    StartInLevel(player, 3);
    player.Tap("level.pause");
    player.Tap("pause.settings");
    player.Until("settings.music");
    player.Back();
    player.Wait(300ms);
    EXPECT_FALSE(player.Sees("settings.music") || player.Sees("dialog.window"));

    player.Back();
    player.UntilText("آیا می‌خواهید از مرحله خارج شوید؟");
    // Cleared here so that the count at the end covers only the scene changes from this double tap
    // on.
    player.Events().Clear();
    player.Tap("dialog.verify");
    player.Try("tap dialog.verify");
    player.Wait(700ms);
    EXPECT_EQ(player.Scene(), "level");
    // Two more back presses fall 700 ms and 1400 ms after the taps, while the level is being left.
    // They must neither open the question again nor start a second scene change.
    player.Back();
    player.Wait(700ms);
    player.Back();
    EXPECT_TRUE(player.Sees("cover"));
    player.UntilGone("cover", 800ms);

    EXPECT_FALSE(player.Sees("dialog.window"));
    EXPECT_TRUE(player.Sees("level.play"));
    player.Wait(2s);
    EXPECT_THAT(player.Events().Matching("scene"), SizeIs(1));
}

TEST(BackKeyJourney, TheQuestionAboutLeavingALevelDoesNotOutliveIt)
{
    Player player;
    StartInLevel(player, 3);
    player.Tap("level.pause");
    player.Tap("pause.home");
    player.Wait(400ms);
    // The press comes after the way home has begun, so the question opens over a level that is
    // already ending and must go with it.
    player.Back();
    EXPECT_TRUE(player.Sees("dialog.window"));
    player.UntilScene("menu");
    player.Wait(300ms);
    EXPECT_FALSE(player.SeesText("خروج از مرحله"));
}

TEST(TransitionJourney, TheCoverLiftsWhenTheSceneEndsDuringAPageSwitch)
{
    Player player;
    StartAtMenu(player, 3);
    player.Tap("menu.play");
    // Waiting for the cover puts the forced scene change in the middle of the page switch, when a
    // cover is already down.
    player.Until("cover");
    player.World("scene", 2); // As a restored profile does.
    player.UntilGone("cover", 3s);
}

TEST(DisplayJourney, AnOldPhoneWithANotchGetsFewerPixelsAndAMargin)
{
    Player player({.Size = "1080x2400"});
    player.World("apiLevel", 27);
    player.World("notch", 80);
    StartAtMenu(player, 3);
    // Both sides shrink by about 1.9, so the picture keeps the shape of the screen.
    EXPECT_THAT(player.Events().Matching("screen", {{"width", 568}, {"height", 1263}}), SizeIs(1));
    const Json items = player.Do("see")["items"];
    for (const Json& item : items) {
        // Only what takes taps has to stay clear of the top; other items may reach into the
        // margin.
        if (item.value("tappable", false))
            EXPECT_GE(item["rect"][1], 100) << item;
    }
}

TEST(SoundJourney, SwitchedOffItStaysSilentAfterARestart)
{
    Player player;
    StartAtMenu(player, 3);
    player.Tap("menu.settings");
    player.Tap("settings.music");
    player.Tap("settings.sound");
    EXPECT_EQ(player.Get("Music2"), 0);
    EXPECT_EQ(player.Get("Sound2"), 0);

    player.Restart();
    // Drops what was recorded before the restart, when the sound was still on at first.
    player.Events().Clear();
    player.Launch();
    SettleMenu(player);
    EnterLevel(player);
    player.Do("keys ب");
    player.Tap("level.pause");
    player.Tap("pause.settings");
    EXPECT_THAT(player.Events().Matching("sound", {{"audible", true}}), IsEmpty());

    // The music returns within the running level, as a single audible start at volume 0.6, while
    // the other sounds stay switched off.
    player.Tap("settings.music");
    EXPECT_THAT(
        player.Events().Matching("sound", {{"clip", "sound/MUSIC_LEVEL"}, {"volume", 0.6}, {"audible", true}}),
        SizeIs(1));
}

} // namespace
