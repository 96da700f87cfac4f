/*
 * Checks what happens as a level opens: rings that open rows, the videos offered for rings or a
 * chest, and the lessons and tips laid over the board. The offer tests patch the served settings
 * before the level starts, repeat the start until the wanted offer appears, and let Watch accept
 * it. What was earned is then read from the GameLevel record and compared with the board. Which
 * rows are chosen is not assumed: the tests take the row numbers from the record.
 */
#include "journeys/setups.h"

#include <QRegularExpression>

namespace {

/// A fresh level 26, with a video offered at every start.
void StartWithOffer(Player& player)
{
    player.World("fault", {{"path", "_message.json"},
                           {"mode", "patch"},
                           {"body", {{"New", {{"Ads", {{"VideoLimitOpenPopup", 1}}}}}}}});
    StartInLevel(player, 26);
    player.Until("dialog.verify");
}

/// Opens the level anew until it makes the offer with this title.
void StartWithOffer(Player& player, const QString& title)
{
    // Scene 3 is loaded again up to 30 times with two seconds for each, so about a minute at most.
    // Clearing the log before a new start makes the tests count the events of the last offer
    // alone.
    constexpr int LevelScene = 3;
    StartWithOffer(player);
    for (int tries = 0; tries < 30 && player.TextOf("dialog.title") != title; ++tries) {
        player.Events().Clear();
        player.World("scene", LevelScene);
        player.Wait(2s);
    }
    // A fatal check needs a function that returns void. It ends this helper, not the test that
    // called it.
    ASSERT_EQ(player.TextOf("dialog.title"), title);
}

void Watch(Player& player)
{
    player.Tap("dialog.verify");
    player.Tap("sheet.watch");
    player.Until("board.frame");
    // A video from an offer at the start has its own daily counter, and the general one must stay
    // unset.
    EXPECT_EQ(player.Get("VideoAdsPopupDaily"), 1);
    EXPECT_TRUE(player.Get("VideoAdsDaily").is_null());
}

std::vector<int> RingRowsOf(Player& player)
{
    // Collects the indices of the rows flagged as Coin, in ascending order.
    std::vector<int> rows;
    const Json stored = player.GetRecord("GameLevel")["Rows"];
    for (int row = 0; row < std::ssize(stored); ++row) {
        if (stored[row]["Coin"])
            rows.push_back(row);
    }
    return rows;
}

TEST(LevelStart, ThreeRingsOpenThreeRowsThatPayACoinACell)
{
    const QStringList answers{"سماور", "قوری", "استکان", "مهمان"};
    Player player;
    player.Set("Rings", 4);
    StartInLevel(player, 6);
    player.Until("board.frame");
    EXPECT_EQ(player.Get("Rings"), 1);

    const std::vector rows = RingRowsOf(player);
    ASSERT_EQ(rows.size(), 3);
    // The balance starts at 50, and an opened row adds a coin for each letter but the first, which
    // the ring has already shown. With rows 0, 1 and 2 that is 50 + 4 + 3 + 5 = 62.
    int coins = 50;
    // The ring count and the large clue have to go before the board is read.
    player.UntilGone("rings.count");
    player.Tap("clue.large.close");
    player.Wait(500ms);
    for (const int row : rows) {
        EXPECT_EQ(Shown(player, row, 2), answers[row].left(1) + '-');
        coins += static_cast<int>(answers[row].size()) - 1;
    }
    player.Do("solve");
    player.Until("victory");
    EXPECT_EQ(player.Get("Coins"), coins);
}

TEST(LevelStart, AVideoEarnsThreeRingRows)
{
    Player player;
    // The title holds a zero-width non-joiner, written as an escape because it can't be seen. The
    // comparison is exact, so without it no offer would match.
    StartWithOffer(player, "سوال جایزه\u200Cدار");
    EXPECT_EQ(CountEvents(player, "EXTRARING_FREE"), 1);
    Watch(player);
    EXPECT_EQ(RingRowsOf(player).size(), 3);
    // The rings won by the video are spent at once: the key exists and holds 0, while a declined
    // offer leaves it null.
    EXPECT_EQ(player.Get("Rings"), 0);
}

TEST(LevelStart, AVideoEarnsAChestThatOpensFourCells)
{
    const QStringList answers{"لاکپشت", "زرافه", "مورچه"};
    Player player;
    StartWithOffer(player, "صندوقـچه حـروف");
    EXPECT_EQ(CountEvents(player, "BOXLETTER_FREE"), 1);
    Watch(player);
    const int row = player.GetRecord("GameLevel")["Box"];
    // The row is an index into the three answers, so a value outside 0 to 2 has to stop the test
    // here.
    ASSERT_THAT(row, testing::AllOf(testing::Ge(0), testing::Lt(3)));

    const auto shownCells = [&player] {
        const Json seen = player.Do("see");
        return std::ranges::count_if(seen["items"], [](const Json& item) {
            return QRegularExpression(R"(^cell\..*letter$)").match(item["name"].get<QString>()).hasMatch();
        });
    };
    player.Tap(QString("cell.%1.0").arg(row));
    player.Do("keys " + answers[row]);
    // Waits up to ten seconds for the chest's sound. The count taken next must already include the
    // solved row's own letters, or they would be mistaken for the chest's four.
    for (int waits = 0; waits < 50 && player.Events().Mentioning("sound", "CHEST_IDLE").empty(); ++waits)
        player.Wait(200ms);
    const auto before = shownCells();
    player.Wait(3s);
    EXPECT_EQ(shownCells(), before + 4);
}

TEST(LevelStart, ADeclinedOfferGivesNothingAndTheLevelGoesOn)
{
    Player player;
    StartWithOffer(player);
    // The offer's button is not tapped, so no video is counted and no rings are stored.
    player.Do("solve");
    EXPECT_TRUE(player.Get("VideoAds").is_null());
    EXPECT_TRUE(player.Get("Rings").is_null());
}

TEST(LevelStart, TheButtonThatALessonPointsAtWorks)
{
    Player player;
    PutAtLevel(player, 2);
    player.Set("Turorial", 1);
    OpenLevel(player);
    player.Tap("tutorial.try");
    player.UntilGone("tutorial.ok");
    player.Wait(1s);
    EXPECT_EQ(Shown(player, 0, 4), "ب---");
}

TEST(LevelStart, ALessonShowsOnceAndTipsFollowWrongRows)
{
    Player player;
    PutAtLevel(player, 5);
    player.Set("Turorial", 3);
    OpenLevel(player);
    player.UntilText("حروف انفجاری");
    // The stored number moves from 3 to 5 as soon as the lesson is on screen.
    EXPECT_EQ(player.Get("Turorial"), 5);
    player.Wait(8s);
    EXPECT_FALSE(player.Sees("hint.free")) << "It waits for the lesson";

    player.Do("keys " + QString("ژ").repeated(15));
    player.Until("tip.restart");
    TapItsMiddleAtOnce(player, "tip.restart");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("tip.restart")) << "A tip takes no tap before it has come up";
    player.Tap("tip.restart");
    player.UntilGone("tip.restart");
    EXPECT_EQ(player.Get("RestartLevelTurorial"), 1);
    EXPECT_TRUE(player.Get("VideoTurorial").is_null());

    // The video tip waits for a later level, and once seen does not keep the button away.
    for (const int level : {6, 7}) {
        player.Restart();
        player.Set("LevelData", CampaignRecord(level));
        OpenLevel(player);
        player.Until("hint.free");
        player.Wait(1500ms);
        // Storage lives on through Restart, so the tip seen at level 6 must stay away at level 7.
        EXPECT_EQ(player.Sees("tip.video"), level == 6);
        player.Wait(7s);
        EXPECT_FALSE(player.Sees("tip.video")) << "A tip goes by itself after a while";
    }
}

} // namespace
