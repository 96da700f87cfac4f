#include "journeys/setups.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(Board, ANewPlayerIsLedThroughTheFirstAnswerAndWins)
{
    Player player;
    OpenLevel(player);
    EXPECT_EQ(player.TextOf("level.title"), "مرحله 1");
    EXPECT_EQ(player.GetRecord("GameLevel")["Level"], 1);

    for (const QChar letter : QString("کتاب")) {
        player.Until("tutorial.hand");
        EXPECT_FALSE(player.CanTap("tutorial.key.ن") || player.CanTap("key.ن"));
        player.Tap(QString("tutorial.key.") + letter);
    }
    player.UntilGone("tutorial.guide");
    EXPECT_EQ(player.Get("Turorial"), 1);

    player.Do("solve");
    EXPECT_EQ(player.Get("LevelData"), "2,1,2,2,1,2,6");
    player.Wait(1400ms);
    EXPECT_EQ(player.TextOf("praise.word"), "آفرین!");
    EXPECT_FALSE(player.Sees("victory"));
    player.Wait(200ms);
    EXPECT_TRUE(player.Sees("victory"));
    EXPECT_TRUE(player.Get("GameLevel").is_null());
    player.Wait(1s);
    EXPECT_EQ(player.TextOf("victory.letter.0"), "ک");
    EXPECT_FALSE(player.Sees("victory.video"));

    player.Tap("victory.menu");
    player.Until("level.play");
}

TEST(Board, ANearlyRightAnswerKeepsItsRightLettersOverARelaunch)
{
    Player player;
    PutAtLevel(player, 8);
    OpenLevel(player);
    player.Tap("clue.next");
    player.Do("keys هندوابه");
    player.Wait(300ms);

    EXPECT_EQ(Shown(player, 1, 7), "هندوا-ه");
    EXPECT_EQ(CountEvents(player, "CONFIRM_HALF"), 1);
    EXPECT_THAT(player.Events().Mentioning("sound", "WORD_WRONG"), SizeIs(1));
    EXPECT_EQ(player.GetRecord("GameLevel")["Rows"][1]["Word"], "هندوا-ه");
    player.Tap("key.backspace");
    EXPECT_EQ(Shown(player, 1, 7), "هندوا-ه");

    player.Kill();
    player.Restart();
    OpenLevel(player);
    EXPECT_EQ(Shown(player, 1, 7), "هندوا-ه");
}

TEST(Board, AnUnsteadyTapOnACellSelectsItsRowAndASidewaysDragDoesNot)
{
    Player player;
    PutAtLevel(player, 8);
    OpenLevel(player);
    const QString first = player.TextOf("clue.text");
    const Json items = player.Do("see")["items"];
    const auto cell = std::ranges::find(items, Json("cell.2.1"), [](const Json& item) { return item["name"]; });
    ASSERT_NE(cell, items.end());
    const Json& rect = (*cell)["rect"];
    const int x = rect[0].get<int>() + rect[2].get<int>() / 2;
    const int y = rect[1].get<int>() + rect[3].get<int>() / 2;

    player.Do(QString("drag %1 %2 %3 %2").arg(x - 15).arg(y).arg(x + 15));
    player.Wait(500ms);
    EXPECT_EQ(player.TextOf("clue.text"), first);
    player.Do(QString("drag %1 %2 %3 %4").arg(x).arg(y).arg(x + 5).arg(y + 5));
    player.Wait(500ms);
    EXPECT_NE(player.TextOf("clue.text"), first);
}

TEST(Board, AWinDoesNotUndoACampaignRestoredDuringTheLevel)
{
    Player player;
    StartInLevel(player, 3);
    player.Set("LevelData", CampaignRecord(40));
    player.Do("solve");
    player.Wait(2s);
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(41)));
}

TEST(Board, APictureComesFromTheSecondMirrorOrIsExplained)
{
    Player player;
    PutAtLevel(player, 24);
    player.World("fault", {{"path", "photo_compass"}, {"mode", "reply"}, {"status", 404}, {"body", ""}});
    OpenLevel(player);
    player.Tap("clue.next");
    player.UntilText("برای دیدن این تصویر به اینترنت نیاز است");
    EXPECT_TRUE(player.SeesText("خطای اینترنت!"));
    EXPECT_FALSE(player.Sees("clue.picture"));
    player.Tap("dialog.verify");

    player.World("fault", {{"path", "photo_compass"}, {"mode", "none"}, {"mirror", "B"}});
    player.Events().Clear();
    player.Tap("cell.1.0");
    player.Until("clue.picture");
    EXPECT_THAT(player.Events().Mentioning("request", "/server/velmorinta/contents/photo/photo_compass.jpg"),
                SizeIs(2));
}

TEST(Board, ALateSoundStaysWithItsOwnClue)
{
    Player player;
    PutAtLevel(player, 29);
    player.World("fault", {{"path", "sound_phone"}, {"mode", "hang"}, {"mirror", "A"}});
    OpenLevel(player);
    player.Tap("clue.next");
    player.Wait(31s);
    EXPECT_THAT(player.Events().Mentioning("sound", "sound_phone"), IsEmpty());

    player.Tap("clue.previous");
    EXPECT_THAT(player.Events().Mentioning("sound", "sound_phone"), SizeIs(1));
}

/// What the enlarged clue shows now.
QImage LargeClue(Player& player)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("shot.png");
    player.Do("shot " + file);
    const Json seen = player.Do("see");
    for (const Json& item : seen["items"]) {
        if (item["name"] == "clue.large") {
            const Json& rect = item["rect"];
            return QImage(file).copy(rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(),
                                     rect[3].get<int>());
        }
    }
    return {};
}

TEST(Board, AClipPlaysWhileItsClueIsSelectedAndIsHeardOnlyWithTheSoundOn)
{
    const QString clip = "PUZZLE/VIDEO/video_windmill";
    for (const bool isSoundOn : {true, false}) {
        Player player;
        PutAtLevel(player, 42);
        player.Set("Sound2", isSoundOn ? 1 : 0);
        OpenLevel(player);
        player.Until("clue.large");
        player.Wait(400ms);
        const std::vector started = player.Events().Matching("sound", {{"clip", clip}, {"action", "play"}});
        ASSERT_THAT(started, SizeIs(1));
        EXPECT_EQ(started[0]["audible"], isSoundOn);

        const QImage before = LargeClue(player);
        ASSERT_FALSE(before.isNull());
        player.Wait(500ms);
        EXPECT_NE(LargeClue(player), before);

        player.Tap("clue.next");
        EXPECT_THAT(player.Events().Matching("sound", {{"clip", clip}, {"action", "stop"}}), SizeIs(1));
    }
}

} // namespace
