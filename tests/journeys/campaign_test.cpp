/*
 * Follows the campaign beyond single levels: the level page, key and picture chests, talks, tales,
 * the tutorial's rings and the end of the game. Tests seed a stored position, launch, settle the
 * menu and act, often restarting the game to see what survived. Chest payouts are checked by
 * comparing the stored holdings with the amounts on the screen, which works because a test starts
 * from zero or notes the earlier total. Values that affect the start are stored before the launch.
 */
#include "journeys/setups.h"

namespace {

void OpenLevelPage(Player& player)
{
    player.Tap("menu.play");
    player.Until("level.play");
    // The button exists before the cover has cleared, so both waits are needed before a tap can
    // reach the page.
    player.UntilGone("cover");
}

/// Wins the open level and returns to the level page, where the collection begins.
void WinAndReturn(Player& player)
{
    player.Do("solve");
    player.Tap("victory.menu");
    player.Until("page.level");
}

int Sum(Player& player, std::initializer_list<const char*> keys)
{
    int sum = 0;
    for (const char* key : keys)
        sum += player.Get(key).get<int>();
    return sum;
}

/// All that a chest can add to, in one number.
int Wealth(Player& player)
{
    return Sum(player, {"Coins", "Rings", "H_Letter", "H_Erase", "H_Blast", "H_Word"});
}

void PutWithNothing(Player& player, int level)
{
    // The zeros come after the level is stored, so they override any holdings written with it and
    // Wealth starts at 0.
    PutAtLevel(player, level);
    for (const char* key : {"Coins", "Rings", "H_Letter", "H_Erase", "H_Blast", "H_Word"})
        player.Set(key, 0);
}

/// Waits for the payout's end, and adds up what the slots show.
int ShownRewards(Player& player, const QString& screen)
{
    player.Wait(1s);
    player.Until(screen + ".close");
    player.Wait(2s);
    int sum = 0;
    // Slots are numbered from 0 and the first missing one ends the sum. Slots showing gains of 20
    // and 1 give 21, and no slots give 0.
    for (int slot = 0; player.Sees(QString("%1.slot.%2").arg(screen).arg(slot)); ++slot)
        sum += GainOf(player.TextOf(QString("%1.slot.%2.amount").arg(screen).arg(slot)));
    return sum;
}

TEST(CampaignJourney, TheFifthWinFillsTheKeyBarAndItsChestIsTakenOnce)
{
    Player player;
    StartInLevel(player, 5);
    WinAndReturn(player);
    // The page first shows the state before the win. Settling it then plays the collection, which
    // moves 4 of 6 pieces to 5 and 4 of 5 keys to 5.
    EXPECT_EQ(player.TextOf("level.play"), "مرحله 5");
    EXPECT_EQ(player.TextOf("level.pieces"), "4 از 6");
    EXPECT_EQ(player.TextOf("level.keys"), "4 از 5");
    EXPECT_FALSE(player.CanTap("level.chest"));

    SettleMenu(player);
    EXPECT_EQ(player.TextOf("level.play"), "مرحله 6");
    EXPECT_EQ(player.TextOf("level.pieces"), "5 از 6");
    EXPECT_EQ(player.TextOf("level.keys"), "5 از 5");

    player.Tap("level.chest");
    player.Until("keyChest.box.1");
    // Leaving is tried before a box is chosen; the tap that follows shows that the chest stayed
    // open.
    player.Back();
    player.Tap("keyChest.box.1");
    player.Tap("keyChest.close");
    player.UntilGone("keyChest");
    // The record moves on to the next chest once this one is taken. After the restart the bar is
    // still empty, and the chest now asks for level 10.
    EXPECT_EQ(player.Get("KeyBar"), 2);
    EXPECT_EQ(player.TextOf("level.keys"), "0 از 5");
    EXPECT_FALSE(player.Sees("level.chest.ready"));

    player.Restart();
    player.Launch();
    SettleMenu(player);
    OpenLevelPage(player);
    EXPECT_EQ(player.TextOf("level.keys"), "0 از 5");
    player.Tap("level.chest");
    player.UntilText("مرحله 10 را تمام کنید!");
}

TEST(CampaignJourney, AChestPaysWhatItShowsAndOnlyAWatchedVideoOpensASecond)
{
    Player player;
    PutWithNothing(player, 11);
    player.Launch();
    SettleMenu(player);
    OpenLevelPage(player);

    player.Tap("level.chest");
    player.Tap("keyChest.box.0");
    const int first = ShownRewards(player, "keyChest");
    EXPECT_GT(first, 0);
    EXPECT_EQ(Wealth(player), first);
    // At level 11 ten wins have filled the bar twice. The chest of level 10 is the second, so
    // taking it moves the record to 3.
    EXPECT_EQ(player.Get("KeyBar"), 3);

    player.Tap("keyChest.video.1");
    player.Tap("sheet.skip");
    player.Until("dialog.verify");
    player.Back();
    // A skipped video must pay nothing, even late, so the holdings are compared again after six
    // seconds.
    player.Wait(6s);
    EXPECT_EQ(Wealth(player), first);

    player.Tap("keyChest.video.1");
    player.Tap("sheet.watch");
    const int second = ShownRewards(player, "keyChest");
    // The second sum covers just the second box's slots, so the total is both sums together. After
    // that no third box can be opened, by video or by tap.
    EXPECT_EQ(Wealth(player), first + second);
    EXPECT_FALSE(player.Sees("keyChest.video.2"));
    EXPECT_FALSE(player.CanTap("keyChest.box.2"));
}

TEST(CampaignJourney, AKeyChestCutOffAtAnyMomentHasEitherPaidOrStillWaits)
{
    // The payout falls between these two moments. Holdings and chest record must change together:
    // killed at 3 seconds neither has changed, killed at 4 both have.
    for (const auto& [moment, hasPaid] : {std::pair(3s, false), {4s, true}}) {
        Player player;
        PutWithNothing(player, 6);
        player.Launch();
        SettleMenu(player);
        OpenLevelPage(player);
        player.Tap("level.chest");
        player.Tap("keyChest.box.0");
        player.Wait(moment);
        player.Kill();

        player.Restart();
        EXPECT_EQ(Wealth(player) > 0, hasPaid);
        EXPECT_EQ(player.Get("KeyBar") == 2, hasPaid);
    }
}

TEST(CampaignJourney, APicturesChestWaitsOverAQuitUntilItHasPaid)
{
    Player player;
    const auto comeBack = [&player] {
        player.Restart();
        player.Launch();
        SettleMenu(player);
        OpenLevelPage(player);
    };
    PutWithNothing(player, 6);
    OpenLevel(player);
    player.Do("solve");
    // The first chapter has six pieces, so this win completes its picture. The game is left before
    // the level page has shown the reward, which must then be waiting after the restart.
    player.Until("victory.menu");

    comeBack();
    EXPECT_EQ(player.TextOf("picture.name"), "سماور");
    player.Back();
    // Noted after the picture was closed with the back key, so the growth measured next comes from
    // the chest and not from looking at the picture.
    const int before = Wealth(player);
    player.Tap("picture.reward");
    player.Tap("pictureChest.box.0");
    player.Wait(4s);
    const int paid = Wealth(player);
    EXPECT_GT(paid, before);

    comeBack();
    // Once paid, the reward must not be offered again, and another start must not add to the
    // holdings.
    EXPECT_FALSE(player.Sees("picture.reward"));
    EXPECT_EQ(Wealth(player), paid);
}

TEST(CampaignJourney, AFinishedChapterGivesItsPictureAChestATalkAndATale)
{
    Player player;
    PutWithNothing(player, 6);
    player.Set("story_samovar", -1);
    player.Launch();
    SettleMenu(player);
    player.Tap("menu.play");
    player.Until("level.play");
    EXPECT_FALSE(player.Sees("level.finished")) << "nothing is finished before the first picture";
    EnterLevel(player);
    WinAndReturn(player);
    player.Until("picture.name");
    EXPECT_EQ(player.TextOf("picture.name"), "سماور");

    const int before = Wealth(player);
    player.Tap("picture.reward");
    player.Tap("pictureChest.box.2");
    const int shown = ShownRewards(player, "pictureChest");
    // One box is the whole choice here, so the others are dead after the payout.
    EXPECT_FALSE(player.CanTap("pictureChest.box.0"));
    player.Back();
    player.Tap("picture.reward");
    player.Until("talk.text");
    EXPECT_FALSE(player.Sees("pictureChest"));
    SettleMenu(player);
    // On top of the amounts in the chest's slots, 50 more arrive by the time the page has settled.
    EXPECT_EQ(Wealth(player), before + shown + 50);
    EXPECT_EQ(player.Get("story_samovar"), 1000);
    EXPECT_EQ(player.TextOf("level.pieces"), "0 از 8");
    // The carpet's pieces are gathered over the carpet, and the samovar stands beside them, done.
    EXPECT_EQ(player.TextOf("level.finished.name"), "سماور");

    player.Tap("level.story");
    player.Tap("story.like");
    EXPECT_TRUE(player.SeesText("8 مرحله تا داستان جدید!"));
    EXPECT_EQ(player.Get("AntiqueStore_1"), 1);
    // A like is counted twice by design of the events: once in general and once under the tale's
    // number.
    EXPECT_EQ(CountEvents(player, "Like"), 1);
    EXPECT_EQ(CountEvents(player, "Like_1"), 1);

    player.Restart();
    player.Launch();
    SettleMenu(player);
    EXPECT_FALSE(player.Sees("menu.story"));
}

TEST(CampaignJourney, TheLastWinIsCelebratedOnceAndLeadsToNoLevel)
{
    Player player;
    StartInLevel(player, 120);
    WinAndReturn(player);
    SettleMenu(player);
    EXPECT_TRUE(player.SeesText("مراحل 121 به بعد"));
    EXPECT_FALSE(player.Sees("level.pieces"));
    EXPECT_EQ(player.Get("CompletedVoice"), 1);

    player.Restart();
    player.Launch();
    SettleMenu(player);
    player.Tap("menu.play");
    player.Tap("level.completed");
    player.UntilText("مراحل جدید در حال طراحی می‌باشند");
    player.Wait(2s);
    EXPECT_EQ(player.Scene(), "menu");
    // The finished page is visited again after a restart, yet the completion is counted a single
    // time.
    EXPECT_EQ(CountEvents(player, "GAME_COMPLETED"), 1);
}

TEST(CampaignJourney, ARecordOutOfRangeLeadsIntoTheFurthestLevelThatItAllows)
{
    // Each pair is a stored record and the level it must open. The second holds the largest 64-bit
    // number but names chapter 5, which limits it to level 48. The last asks for a seventh piece
    // in a chapter of six, so level 6 opens.
    const std::pair<QString, int> cases[] = {
        {"99999,99,99,99999,99,99,99", 120},
        {"9223372036854775807,5,99,9223372036854775807,5,99,99", 48},
        {"121,11,2,121,11,2,-1", 120},
        {"7,1,7,7,1,7,6", 6},
    };
    for (const auto& [record, level] : cases) {
        SCOPED_TRACE(record.toStdString());
        Player player;
        PutAtLevel(player, 2);
        player.Set("LevelData", record);
        player.Launch();
        SettleMenu(player);
        EnterLevel(player);
        player.Do("solve");
        player.Until("victory.menu");
        // The record after the win reveals which level was open: winning level 6 must store the
        // record of level 7. It also shows that the impossible numbers are gone.
        EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(level + 1)));
    }
}

TEST(CampaignJourney, ATalkWaitsForTheLevelPageAndForItsTaleToBeRead)
{
    Player player;
    // The first two chapters have 6 and 8 levels, so level 15 comes just after the carpet's
    // chapter ends.
    PutAtLevel(player, 15);
    player.Set("story_carpet", 3);
    player.Launch();
    SettleMenu(player);
    player.Tap("menu.play");
    player.Tap("talk.continue");
    player.UntilText("داستان قالیچه");
    // The talk must hold back for as long as the tale is open, so the wait gives it time to appear
    // wrongly.
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("talk.text"));

    SettleMenu(player);
    EXPECT_EQ(player.Get("story_carpet"), 1000);

    // With nothing left to tell, the key that calls the story must leave the back key alive.
    player.Do("press /");
    player.Wait(300ms);
    player.Back();
    player.Until("menu.play");
}

TEST(CampaignJourney, TheAntiquesOpenAtTheNewestAndLeadFromTaleToTale)
{
    Player player;
    StartAtMenu(player, 100);
    player.Tap("menu.antiques");
    // Tapped without scrolling first, which shows that the list opens at the newest antique.
    player.Tap("antiques.read.8");
    player.Until("story.done");
    player.Back();

    player.Tap("antiques.top");
    player.Until("antiques.soon");
    EXPECT_TRUE(player.SeesText("پس از مرحلهٔ 105 باز می‌شود"));
    for (int jump = 0; jump < 2; ++jump) {
        player.Wait(1s);
        player.Tap("antiques.down");
    }
    player.Wait(1s);
    player.Tap("antiques.read.1");
    player.Tap("story.next");
    player.UntilText("داستان قالیچه");
    EXPECT_EQ(CountEvents(player, "Next_Id_2"), 1);

    player.Tap("story.share");
    player.Tap("share.apps");
    player.Tap("sheet.send");
    EXPECT_EQ(player.Events().Mentioning("share", "StoryLogo").size(), 1);
    EXPECT_EQ(player.Events().Mentioning("share", " که...\n").size(), 1);
}

TEST(CampaignJourney, TheRingsOfTheTutorialComeOnceEvenWhenItIsLeftByTheBackKey)
{
    Player player;
    PutWithNothing(player, 8);
    player.Set("MenuTurorial", 1);
    player.Launch();
    player.Tap("tutorial.rings.next");
    player.UntilText("کار عمو زیرزوست");
    player.Back();
    player.Wait(50ms);

    player.Restart();
    player.Launch();
    SettleMenu(player);
    // Exactly 15 from a start of 0: leaving by the back key does not forfeit the rings, and the
    // second launch does not add them again.
    EXPECT_EQ(player.Get("Rings"), 15);
}

TEST(CampaignJourney, AnOlderRecordIsCountedAgainFromItsChapter)
{
    Player player;
    PutAtLevel(player, 2);
    player.Set("LevelData", "20,3,6,108,5,3,10");
    // The 0 has the record treated as an older one. Its level numbers, 20 and 108, are dropped,
    // and the position is rebuilt from chapter 5 as level 39.
    player.Set("LevelNewVersion2", 0);
    player.Set("RandomLevels", 1);
    player.Launch();
    player.Until("menu.play");
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(39)));
    EXPECT_TRUE(player.Get("RandomLevels").is_null());
}

} // namespace
