/*
 * Plays a level's hints (letter, word, erase, blast), the letter earned by a video and the help
 * for an idle player, and checks the board against what is stored. A test prepares storage with
 * PutAtLevel, or with Resume for a half-filled level 8, and does so before the level opens; coins
 * may still be changed inside it. Shown and LiveKeys read the screen, while StoredLetters and Get
 * read the saved values. The waits between a tap and its check give the effects time to end.
 */
#include "journeys/setups.h"

#include <QDateTime>

namespace {

// Level 8 is یلدا, هندوانه, حافظ and کرسی, and has every hint unlocked.

void Resume(Player& player, const QStringList& words)
{
    // A dash stands for a cell still to fill, and an empty word for an untouched row. "یلد-"
    // beside three full words leaves one letter to win.
    Json rows = Json::array();
    for (const QString& word : words)
        rows.push_back({{"Word", word}, {"Coin", false}, {"Erase", false}});
    PutAtLevel(player, 8);
    // Written after PutAtLevel and before OpenLevel, so that the level opens with these rows.
    player.Set(
        "GameLevel",
        DumpJson({{"ID", 123456}, {"Level", 8}, {"Keys", ""}, {"Rows", rows}, {"FilledKeys", ""}, {"Box", -1}}));
    OpenLevel(player);
}

int StoredLetters(Player& player)
{
    // Joins the words of the stored rows and counts what is left without the dashes: "به--" and
    // three empty rows give 2.
    QString letters;
    const Json record = player.GetRecord("GameLevel");
    for (const Json& row : record["Rows"])
        letters += row["Word"].get<QString>();
    return static_cast<int>(letters.remove('-').size());
}

QString LiveKeys(Player& player)
{
    QString keys;
    const Json seen = player.Do("see");
    for (const Json& item : seen["items"]) {
        const auto name = item["name"].get<QString>();
        // A letter key's name ends in its letter, so the last character is enough. Backspace is
        // left out, or its final k would be taken for a letter.
        if (name.startsWith("key.") && name != "key.backspace" && item["tappable"])
            keys += name.back();
    }
    return keys;
}

TEST(Hints, ALetterIsFreeOnceAndThenCostsCoins)
{
    Player player;
    PutAtLevel(player, 2);
    OpenLevel(player);
    player.Tap("hint.erase");
    player.UntilText("این آیتم در مراحل بعدی باز می‌شود");
    EXPECT_TRUE(player.Get("H_Erase").is_null());

    player.Tap("hint.letter");
    player.Tap("cell.1.2");
    player.Tap("cell.0.2");
    player.Wait(1s);
    EXPECT_EQ(Shown(player, 0, 4), "ب---");
    EXPECT_EQ(StoredLetters(player), 1);
    EXPECT_EQ(player.Get("H_Letter"), 0);
    EXPECT_EQ(player.Get("Letter_Count"), 1);
    EXPECT_EQ(player.TextOf("hint.letter.price"), "100");

    // One coin short of the price: the shop opens instead, and neither the balance nor the count
    // may move.
    player.Set("Coins", 99);
    player.Tap("hint.letter");
    player.Tap("shop.close");
    EXPECT_EQ(player.Get("Coins"), 99);
    EXPECT_EQ(player.Get("Letter_Count"), 1);

    player.Set("Coins", 100);
    player.Tap("hint.letter");
    player.Wait(1s);
    EXPECT_EQ(Shown(player, 0, 4), "به--");
    EXPECT_EQ(player.Get("Coins"), 0);
    // One free use, one refusal and one purchase came before, so a count above 1 would mean that
    // one of them was logged twice.
    for (const char* event : {"BY_FREE", "LETTER_FREE", "NO_COIN", "LETTER_NO_COIN", "BY_COIN", "LETTER_COIN"})
        EXPECT_EQ(CountEvents(player, event), 1) << event;
}

TEST(Hints, TheWordEraseAndBlastHintsCostTheirOwnPrices)
{
    Player player;
    PutAtLevel(player, 8);
    // With no free use left, the first tap already has to be paid.
    for (const char* key : {"H_Word", "H_Erase", "H_Blast"})
        player.Set(key, 0);
    OpenLevel(player);
    for (const auto& [hint, price] : {std::pair("word", 400), {"erase", 200}, {"blast", 250}}) {
        const QString button = QString("hint.") + hint;
        EXPECT_EQ(player.TextOf(button + ".price"), QString::number(price)) << hint;
        // Enough for two, so that no offer of coins follows.
        player.Set("Coins", 2 * price);
        player.Tap(button);
        player.Wait(2s);
        EXPECT_EQ(player.Get("Coins"), price) << hint;
    }
}

TEST(Hints, ALetterSolvesItsOwnRowThoughTheSelectionHasMoved)
{
    Player player;
    Resume(player, {"یلد-", "هندوانه", "حافظ", "کرسی"});
    player.Tap("hint.letter");
    // No wait stands between the two taps. A letter that followed the selection into row 2 would
    // leave the gap in row 0 and the level unwon.
    player.Tap("cell.2.0");
    player.Until("victory");
}

TEST(Hints, TheErasedKeyboardStaysWithItsRow)
{
    Player player;
    PutAtLevel(player, 8);
    OpenLevel(player);
    player.Tap("hint.erase");
    player.Wait(100ms);
    // The keys come in the order in which the screen lists them, not in that of the letters in
    // یلدا.
    EXPECT_EQ(LiveKeys(player), "یلاد");
    EXPECT_EQ(player.GetRecord("GameLevel")["Rows"][0]["Erase"], true);

    player.Tap("cell.2.0");
    EXPECT_EQ(LiveKeys(player).size(), 32);
    player.Tap("cell.0.0");
    EXPECT_EQ(LiveKeys(player), "یلاد");

    player.Restart();
    OpenLevel(player);
    EXPECT_EQ(LiveKeys(player), "یلاد");
    // With the log emptied here and the count still at 1 below, a second erase on the same row is
    // shown to be neither logged nor counted.
    player.Events().Clear();
    player.Tap("hint.erase");
    EXPECT_THAT(player.Events().Matching("analytics"), testing::IsEmpty());
    EXPECT_EQ(player.Get("Erase_Count"), 1);
}

TEST(Hints, ABlastWinsThroughAnyRowAndSolvesEachOnce)
{
    Player player;
    // Row 0 is full and the others lack two, one and one letters, four in all. A blast stores five
    // on an empty level 8, as a later test counts, so one blast is enough.
    Resume(player, {"یلدا", "هندوا--", "حاف-", "کرس-"});
    player.Tap("cell.0.0");
    player.Tap("hint.blast");
    player.Until("victory", 30s);
    EXPECT_THAT(player.Events().Mentioning("sound", "WORD_SUCCESS"), testing::SizeIs(3));
    EXPECT_EQ(player.Get("Blast_Count"), 1);
}

TEST(Hints, ABlastMovesOnFromARowSolvedInAnEarlierVisit)
{
    Player player;
    Resume(player, {"یلدا", "", "", ""});
    // Read before the tap on row 0 moves the selection; this is the clue that the blast has to
    // bring back.
    const QString openClue = player.TextOf("clue.text");
    player.Tap("cell.0.0");
    player.Tap("hint.blast");
    player.UntilText(openClue, 4s);
}

TEST(Hints, WhatWasPaidForIsStoredBeforeItsEffectPlays)
{
    Player player;
    PutAtLevel(player, 8);
    OpenLevel(player);
    player.Tap("hint.blast");
    // Nothing is waited for between tap and kill, so the spent use and the five letters must be in
    // storage by then.
    player.Kill();
    player.Restart();
    EXPECT_EQ(player.Get("H_Blast"), 0);
    EXPECT_EQ(StoredLetters(player), 5);
}

TEST(Hints, AWordHintSolvesTheRowAndIsRefusedOnASolvedOne)
{
    Player player;
    PutAtLevel(player, 8);
    OpenLevel(player);
    player.Tap("hint.word");
    player.Wait(4s);
    EXPECT_EQ(Shown(player, 0, 4), "یلدا");
    EXPECT_GT(StoredLetters(player), 4) << "Its letters are shared";

    player.Tap("cell.0.0");
    player.Tap("hint.word");
    player.UntilText("امکان استفاده از راهنما وجود ندارد");
    EXPECT_EQ(player.Get("Word_Count"), 1);
}

TEST(Hints, AVideoEarnsALetterOnlyWhenWatchedToTheEnd)
{
    Player player;
    PutAtLevel(player, 8);
    OpenLevel(player);
    player.Tap("hint.free");
    player.Tap("dialog.verify");
    // Leaving the video early keeps VideoAds null, not 0, and opens no letter.
    player.Tap("sheet.skip");
    player.Tap("dialog.close");
    player.Wait(2s);
    EXPECT_TRUE(player.Get("VideoAds").is_null());
    EXPECT_EQ(StoredLetters(player), 0);

    player.Tap("hint.free");
    player.Tap("dialog.verify");
    player.Tap("sheet.watch");
    player.UntilGone("hint.free");
    player.Wait(3s);
    EXPECT_EQ(Shown(player, 0, 4).count('-'), 3);
    EXPECT_EQ(StoredLetters(player), 1);
    for (const char* counter : {"VideoAds", "VideoAdsHintDaily", "Free_Count"})
        EXPECT_EQ(player.Get(counter), 1) << counter;
    EXPECT_EQ(CountEvents(player, "HINT_FREE_NEW"), 1);

    // The hint's own pause of 30 minutes was stamped at the same moment as that of all videos.
    const auto stamp = [&player](const char* key) {
        return QDateTime::fromString(player.Get(key).get<QString>(), "yyyy/MM/dd HH:mm:ss");
    };
    // For a video seen at 10:00:00 the hint's stamp reads 10:30:00. Taking off 1800 seconds gives
    // back that moment, and the stamp of all videos must then lie between 10:00:10 and 10:00:19.
    EXPECT_THAT(stamp("VideoFreeHintLevel").addSecs(-30 * 60).secsTo(stamp("GameVideoAdsLimit")),
                testing::AllOf(testing::Ge(10), testing::Le(19)));
}

TEST(Hints, AVideosLetterWinsThroughAnotherRow)
{
    Player player;
    Resume(player, {"یلدا", "هندوانه", "حاف-", "کرسی"});
    player.Tap("cell.0.0");
    player.Tap("hint.free");
    player.Tap("dialog.verify");
    player.Tap("sheet.watch");
    player.Until("victory");
}

TEST(Hints, AnIdleBeginnerIsShownTheNextKey)
{
    Player player;
    PutAtLevel(player, 2);
    OpenLevel(player);
    // Together with the next wait, this places the hand between 27 and 31 seconds of idling.
    player.Wait(27s);
    EXPECT_FALSE(player.Sees("hint.hand"));
    player.Until("hint.hand", 4s);
    player.Do("keys بهار");
    player.UntilGone("hint.hand", 1s);
}

TEST(Hints, TheIdleHelpWaitsWhileAWindowCoversTheLevel)
{
    Player player;
    PutAtLevel(player, 2);
    OpenLevel(player);
    player.Tap("level.coins.add");
    player.Until("coinShop");
    // Long enough for the hand and then the answer to come to a level in view.
    for (int second = 0; second < 120; ++second) {
        // Looking once a second catches a message that comes and goes, which one check at the end
        // could miss.
        player.Wait(1s);
        ASSERT_FALSE(player.SeesText("جـواب معمـا")) << second;
    }
    player.Back();
    player.UntilGone("coinShop");
    player.Until("hint.hand", 40s);
}

TEST(Hints, TheIdleHelpThatHasBegunFallsSilentWhileAWindowOpenedAfterItCoversTheLevel)
{
    Player player;
    PutAtLevel(player, 2);
    OpenLevel(player);
    // Two passes of the hand, and then the answer.
    player.UntilText("جـواب معمـا", 150s);
    // The message has to leave by itself within about six seconds, so that the silence checked
    // below starts from a clear screen.
    for (int second = 0; player.SeesText("جـواب معمـا"); ++second) {
        ASSERT_LT(second, 6);
        player.Wait(1s);
    }
    player.Tap("level.coins.add");
    player.Until("coinShop");
    for (int second = 0; second < 90; ++second) {
        player.Wait(1s);
        ASSERT_FALSE(player.SeesText("جـواب معمـا")) << second;
        ASSERT_FALSE(player.Sees("hint.hand")) << second;
    }
    player.Back();
    player.UntilGone("coinShop");
    // Five seconds are far fewer than the first idle wait, so the help must go on from the answer
    // and not begin again with the hand.
    player.UntilText("جـواب معمـا", 5s);
}

} // namespace
