/*
 * Plays levels through the running game and checks what the board shows, stores and reports. A
 * test creates its own Player, usually seeds a stored level before opening it, then drives the
 * board with taps, drags and commands. Outcomes are read from named items on the screen, from
 * saved records and from the log of sounds and requests. Checks placed between two waits pin down
 * when something happens, not just that it does.
 */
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

    // The hand must point again before each letter is tapped. A letter foreign to the answer has
    // to be dead on both the guide's keys and the ordinary ones.
    for (const QChar letter : QString("کتاب")) {
        player.Until("tutorial.hand");
        EXPECT_FALSE(player.CanTap("tutorial.key.ن") || player.CanTap("key.ن"));
        player.Tap(QString("tutorial.key.") + letter);
    }
    player.UntilGone("tutorial.guide");
    EXPECT_EQ(player.Get("Turorial"), 1);

    player.Do("solve");
    // Read straight after the solve, before any wait: the win is stored before praise or victory
    // appears, so leaving during the animation cannot lose it.
    EXPECT_EQ(player.Get("LevelData"), "2,1,2,2,1,2,6");
    player.Wait(1400ms);
    EXPECT_EQ(player.TextOf("praise.word"), "آفرین!");
    EXPECT_FALSE(player.Sees("victory"));
    player.Wait(200ms);
    // The two waits bracket the victory screen: absent 1.4 seconds after the solve, present at
    // 1.6.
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

    // Seven letters were typed and the sixth is wrong, so that cell alone is emptied and shown as
    // a dash.
    EXPECT_EQ(Shown(player, 1, 7), "هندوا-ه");
    EXPECT_EQ(CountEvents(player, "CONFIRM_HALF"), 1);
    EXPECT_THAT(player.Events().Mentioning("sound", "WORD_WRONG"), SizeIs(1));
    EXPECT_EQ(player.GetRecord("GameLevel")["Rows"][1]["Word"], "هندوا-ه");
    player.Tap("key.backspace");
    // Letters kept from a nearly right answer are fixed, so the backspace key must not remove
    // them.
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
    // The rectangle holds left, top, width and height, so the centre is the corner plus half the
    // size: left 100 and width 60 give 130.
    const int x = rect[0].get<int>() + rect[2].get<int>() / 2;
    const int y = rect[1].get<int>() + rect[3].get<int>() / 2;

    // The second %2 reuses the same height, which makes the drag level. Around a centre of 130 it
    // runs from 115 to 145, and those 30 pixels are too far to count as a tap.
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
    // The record jumps from level 3 to 40 while level 3 is open. The win must step on from what is
    // stored then, giving 41, and not write back 4.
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

    // This clears the fault on mirror B alone, so mirror A still answers 404. The retry therefore
    // needs two requests, and the log is emptied first so that the earlier failures are not
    // counted.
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
    // The sound clue is left while its download hangs. Whatever arrives during these 31 seconds
    // must stay silent, then play once, without a further wait, when its clue is selected again.
    player.Wait(31s);
    EXPECT_THAT(player.Events().Mentioning("sound", "sound_phone"), IsEmpty());

    player.Tap("clue.previous");
    EXPECT_THAT(player.Events().Mentioning("sound", "sound_phone"), SizeIs(1));
}

/// What the enlarged clue shows now.
QImage LargeClue(Player& player)
{
    // The folder is deleted on return, which is fine because the image is loaded and cropped
    // before that. With no enlarged clue on the screen the result is a null image.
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

TEST(Board, TheTallestAndWidestBoardsShowEveryCellInsideTheTray)
{
    struct Board {
        int Level;
        int Rows;
        int Length;
    };
    for (const QString size : {"540x960", "540x1260"}) {
        // The numbers are the level, its rows and the cells in a row, so the last board has 10
        // times 15, or 150 cells. Each pairing of level and window size gets a fresh player.
        for (const auto [level, rows, length] :
             {Board{35, 6, 6}, Board{73, 7, 5}, Board{113, 8, 6}, Board{120, 10, 15}}) {
            Player player({.Size = size});
            PutAtLevel(player, level);
            OpenLevel(player);
            const Json items = player.Do("see")["items"];
            // Gives nothing for a name that is not on the screen, so a missing cell is reported
            // with its level and row, while a missing tray throws at value().
            const auto rectOf = [&](const QString& name) -> std::optional<QRect> {
                const auto item =
                    std::ranges::find(items, Json(name), [](const Json& each) { return each["name"]; });
                if (item == items.end())
                    return std::nullopt;
                const Json& rect = (*item)["rect"];
                return QRect(rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>());
            };
            const QRect tray = rectOf("board.rows").value();
            for (int row = 0; row < rows; ++row) {
                for (int cell = 0; cell < length; ++cell) {
                    const std::optional shown = rectOf(QString("cell.%1.%2").arg(row).arg(cell));
                    // What is seen of a cell is cut to the tray, so a cut cell is no longer square.
                    ASSERT_TRUE(shown) << "level " << level << " at " << size.toStdString() << ", row " << row;
                    EXPECT_EQ(shown->height(), shown->width()) << "level " << level << " at " << size.toStdString();
                    EXPECT_TRUE(tray.contains(*shown));
                }
            }
        }
    }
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
        // The clip is started with the sound off too; what changes is whether that start is
        // audible.
        EXPECT_EQ(started[0]["audible"], isSoundOn);

        const QImage before = LargeClue(player);
        // Without this check, a missing first picture would differ from any later one, and the
        // comparison for movement would pass wrongly.
        ASSERT_FALSE(before.isNull());
        player.Wait(500ms);
        EXPECT_NE(LargeClue(player), before);

        player.Tap("clue.next");
        EXPECT_THAT(player.Events().Matching("sound", {{"clip", clip}, {"action", "stop"}}), SizeIs(1));
    }
}

} // namespace
