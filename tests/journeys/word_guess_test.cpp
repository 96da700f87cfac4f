/*
 * Plays the daily word guess from the menu to the hub, the board and back, and checks the series
 * record that outlives a round. The fixture starts the clock at GuessDay and changes the server's
 * answers through faults, so a test can fix the word or the settings. Staging comes before the
 * launch, because the launched game is meant to find those saved values. Restarts with a later
 * time then show what lasts through the same day and what changes on the next.
 */
#include "journeys/word_guess_setups.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class WordGuessJourney : public testing::Test {
protected:
    // Answers the calendar request with this word in place of the day's own, so it has to be
    // called before Play.
    void SetWord(const QString& word)
    {
        player.World("fault", {{"path", "dailypassword/calendar"}, {"mode", "reply"}, {"body", {{"Reply", word}}}});
    }

    // Lays the given members over the server's settings and leaves the rest as they are. The
    // refusal test counts on a later call not keeping the changes of an earlier one.
    void Configure(const Json& changes)
    {
        player.World("fault", {{"path", "dailypassword.json"}, {"mode", "patch"}, {"body", changes}});
    }

    void Play()
    {
        player.Tap("guess.play");
        AwaitBoard(player);
    }

    // Reads the saved record afresh on each call, so a check sees what the last step wrote.
    Json Series() { return player.GetRecord("DailyPasswordLevel"); }

    Player player{{.Now = GuessDay}};
};

TEST_F(WordGuessJourney, TheFirstWordIsWonAndTheNextComesTomorrow)
{
    PutAtLevel(player, 55);
    LaunchToHub(player);
    player.Tap("guess.intro.first.ok");
    Play();
    player.Tap("guess.rules.ok");
    // GuessDay is the 5th of the 7th month of 1403, which gives the folders 1403 and 140307 and
    // the file 14030705.
    EXPECT_THAT(player.Events().Mentioning("request", "dailypassword/calendar/1403/140307/14030705.json"),
                SizeIs(1));
    EXPECT_EQ(player.TextOf("level.title"), "چـالش روز 1");

    Guess(player, "نمکدان");
    player.Do("solve");
    ReturnToHub(player);
    EXPECT_EQ(Series()["WinUpdate"], 14030705);
    EXPECT_EQ(Series()["Completed"], 1);
    // One wrong guess came before the solving one, so the win counts at index 1, the second row.
    EXPECT_EQ(Series()["Columns"], Json({0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(CountEvents(player, "DAY_VICTORY"), 1);

    player.Until("guess.day.1.passed");
    SettleMenu(player);
    EXPECT_EQ(player.Get("PasswordTutorial"), 3);
    EXPECT_TRUE(player.Sees("guess.answer"));
    player.Tap("guess.play");
    player.UntilText("چالش امروز انجام شده");
    EXPECT_EQ(CountEvents(player, "DAY_CLOSED"), 1);

    player.Quit();
    player.Restart("2024-09-27T08:00:00");
    LaunchToHub(player);
    EXPECT_EQ(Series()["Level"], 2);
    // The clock now stands at 14030706, and NextDay names the day after it.
    EXPECT_EQ(Series()["NextDay"], 14030707);
    EXPECT_EQ(CountEvents(player, "NEXT_DAY"), 1);
    EXPECT_THAT(player.Events().Matching("notice", {{"call", "send"}, {"id", 222}}), testing::Not(IsEmpty()));
}

TEST_F(WordGuessJourney, ARoundSurvivesARestartAndSixMissesLoseIt)
{
    PutAtWordGuess(player);
    // With no letter hints in stock the hint has to be bought, hence the COIN event below and a
    // balance under 500 after the restart.
    player.Set("H_Letter", 0);
    player.Set("Coins", 500);
    SetWord("مسواک");
    LaunchToHub(player);
    Play();
    Guess(player, "سماور");
    Guess(player, "گلدان");
    player.Tap("hint.letter");
    EXPECT_EQ(CountEvents(player, "DAILYPASSWORD_LETTER_COIN"), 1);
    // The kill follows the hint by a tenth of a second, so the hint and its price have to be saved
    // by then, not when the game closes.
    player.Wait(100ms);

    player.Kill();
    player.Restart("2024-09-26T14:47:10");
    SetWord("مسواک");
    LaunchToHub(player);
    Play();
    EXPECT_LT(player.Get("Coins"), 500);
    EXPECT_EQ(player.TextOf("cell.1.0.letter"), "گ");
    // The answer is مسواک. The first guess has ا in the wrong place and the second has it right,
    // so the key must show the better verdict. No guess held ک: its mark comes from the hint and
    // shows that the hint was restored too. ب was never tried and stays normal.
    for (const char* key : {"key.ا.correct", "key.س.elsewhere", "key.ک.elsewhere", "key.گ.absent", "key.ب.normal"})
        EXPECT_TRUE(player.Sees(key)) << key;
    // The restart is ten minutes after the start, and the clock must count the time away.
    EXPECT_GE(player.TextOf("guess.clock").section(u':', 0, 0).toInt(), 9);

    // Four misses here and two before the kill fill the six rows, so this also proves that the
    // earlier rows still count.
    for (const char* miss : {"فانوس", "باران", "دیوار", "کبوتر"})
        Guess(player, miss);
    player.Until("victory.menu");
    player.Wait(1s);
    EXPECT_NE(player.TextOf("guess.clock"), "00:00");
    EXPECT_EQ(Series()["Lost"], 1);
    EXPECT_EQ(Series()["Victory"], 0);
    EXPECT_EQ(CountEvents(player, "DAY_LOST"), 1);
    // The round's own record goes once it is lost; the result lives on in the series.
    EXPECT_TRUE(player.Get("DailyPassword").is_null());

    // The lost word is not to be found by trying again, not even after a restart of a new installation.
    const auto expectOver = [this](bool over) {
        EXPECT_EQ(player.TextOf("guess.heading"), QString(over ? "چالش امروز تمام شد" : "کلمهٔ امروز را حدس بزن!"));
        EXPECT_EQ(player.TextOf("guess.play"), QString(over ? "بازی بیشتر" : "شروع چالش"));
    };
    ReturnToHub(player);
    SettleMenu(player);
    expectOver(true);
    player.Tap("guess.play");
    player.UntilText("چالش امروز انجام شده");
    player.Quit();
    player.Restart("2024-09-26T15:10:00");
    LaunchToHub(player);
    expectOver(true);
    player.Tap("guess.play");
    player.UntilText("چالش امروز انجام شده");
    EXPECT_EQ(player.Scene(), "menu");

    player.Quit();
    // A new date is what opens the challenge again.
    player.Restart("2024-09-27T08:00:00");
    LaunchToHub(player);
    expectOver(false);
}

TEST_F(WordGuessJourney, AChartRowWithNoWinsIsDrawnEmpty)
{
    PutAtWordGuess(player);
    // Replaces the record that PutAtWordGuess has just set, so it must come after it. Row 3 has
    // the most wins, with two, and rows 1 and 6 have none.
    player.Set("DailyPasswordLevel",
               GuessRecord({{"Level", 5}, {"Completed", 3}, {"Lost", 1}, {"Columns", {0, 0, 2, 1, 0, 0}}}));
    LaunchToHub(player);
    player.Tap("guess.stats");
    player.Until("stats.close");
    player.Wait(1500ms);

    const QTemporaryDir folder;
    const QString file = folder.filePath("shot.png");
    player.Do("shot " + file);
    const QImage shot(file);
    // Taken straight after the picture, with no step between, because these rectangles are used to
    // pick pixels in it.
    const Json seen = player.Do("see");
    // A missing name fails the test but does not stop it: the caller gets a null rectangle and
    // goes on.
    const auto rectOf = [&seen](const QString& name) {
        const auto item =
            std::ranges::find(seen["items"], Json(name), [](const Json& each) { return each["name"]; });
        if (item == seen["items"].end()) {
            ADD_FAILURE() << qPrintable(name) << " is not in view";
            return QRect();
        }
        const Json& rect = (*item)["rect"];
        return QRect(rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>());
    };
    // A third of the way along, above the middle: painted only where the row holds wins.
    const auto isPainted = [&](int row) {
        const QRect track = rectOf(QString("stats.bar.%1").arg(row));
        const QColor inside = shot.pixelColor(track.left() + track.width() / 3, track.top() + track.height() / 5);
        const QColor beside = shot.pixelColor(track.left() - 4, track.top() + track.height() / 5);
        // Compares with the background just left of the bar instead of a fixed colour. The three
        // channel differences are added up, so 10 + 10 + 10 still counts as unpainted and 31 as
        // painted.
        return std::abs(inside.red() - beside.red()) + std::abs(inside.green() - beside.green()) +
                   std::abs(inside.blue() - beside.blue()) >
               30;
    };
    EXPECT_EQ(player.TextOf("stats.bar.1"), "0");
    EXPECT_FALSE(isPainted(1));
    EXPECT_FALSE(isPainted(6));
    EXPECT_TRUE(isPainted(3));
    // A row with no wins keeps a sliver of its bar while another row has some.
    EXPECT_LT(rectOf("stats.bar.1.fill").width(), rectOf("stats.bar.1").width() / 10);
}

TEST_F(WordGuessJourney, AnUnknownOrRepeatedWordCostsNoRowAndHintsFinishTheWord)
{
    PutAtWordGuess(player);
    player.Set("H_Letter", 9);
    // The space takes no cell: the answer is played as four letters.
    SetWord("آی نه");
    LaunchToHub(player);
    Play();
    // A refused word stays in the row, so its four letters are deleted here; otherwise the next
    // guess would be typed after them. Submit being out of reach then shows that the row is empty.
    const auto refuse = [this](const char* word, const char* event) {
        Guess(player, word);
        EXPECT_EQ(CountEvents(player, event), 1);
        for (int cell = 0; cell < 4; ++cell)
            player.Tap("key.backspace");
        EXPECT_FALSE(player.CanTap("guess.submit"));
    };
    refuse("ظظظظ", "LEVEL_SUBMIT_WORD_NOFOUND");
    Guess(player, "خانه");
    refuse("خانه", "LEVEL_SUBMIT_ALLREADY");
    // This cell holds the ا of خانه. The answer has آ in its first place, so the two forms count
    // as the same letter.
    player.Tap("cell.0.1");
    player.UntilText("حرف ا در جواب هست ولی جای آن درست نیست!");

    player.Tap("hint.free");
    player.Tap("dialog.verify");
    player.Tap("sheet.watch");
    player.UntilText("5 حرف حذف شد!", 60s);
    EXPECT_EQ(player.GetRecord("DailyPassword")["FilledKeys"].get<QString>().size(), 9);

    // One hint marks the last unknown key, and the others write the row.
    for (int hint = 0; hint < 5; ++hint) {
        player.Tap("hint.letter");
        player.Wait(1500ms);
    }
    EXPECT_EQ(CountEvents(player, "DAILYPASSWORD_LETTER_FREE"), 1);
    player.Until("victory.menu");
    // خانه took the first row and the hints wrote the second. Had either refused word cost a row,
    // the win would stand further along.
    EXPECT_EQ(Series()["Columns"], Json({0, 1, 0, 0, 0, 0}));
}

TEST_F(WordGuessJourney, AGiftIsPaidOnceEvenIfTheGameEndsOverItsWindow)
{
    PutAtWordGuess(player);
    player.Set("DailyPasswordLevel", GuessRecord({{"Level", 7}}));
    // The series is at level 7, so today's win is the one that brings the gift.
    Configure({{"RewardDay", 7}});
    LaunchToHub(player);
    const int coins = player.TextOf("menu.coins").toInt();
    Play();
    player.Do("solve");
    ReturnToHub(player);
    player.UntilText("جایزه روز 7 دریافت شد");
    // The flag is already cleared while the window is still up, so the next launch has no gift
    // left to pay.
    EXPECT_EQ(Series()["Gift"], false);

    // Quits without confirming the reward; the 30 coins must be there all the same, and just once.
    player.Quit();
    player.Restart("2024-09-26T15:00:00");
    LaunchToHub(player);
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("reward.window"));
    EXPECT_EQ(player.Get("Coins"), coins + 30);
}

TEST_F(WordGuessJourney, AGiftLeftOvernightOpensOnTheDayThatWonIt)
{
    PutAtWordGuess(player);
    // A win from the evening before GuessDay whose gift was never opened.
    player.Set("DailyPasswordLevel", GuessRecord({{"Level", 1},
                                                  {"Gift", true},
                                                  {"IsVictory", true},
                                                  {"Completed", 1},
                                                  {"BeginGame", "2024/09/25 20:00:00"}}));
    Configure({{"RewardDay", -1}});
    LaunchToHub(player);
    player.UntilText("جایزه روز 1 دریافت شد");
    player.Tap("reward.verify");
    player.UntilGone("reward.window");
    EXPECT_TRUE(player.Sees("guess.day.1.passed"));
    // The series has moved on to day 2, yet the gift above was still announced for day 1.
    EXPECT_EQ(Series()["Level"], 2);
    EXPECT_FALSE(player.Sees("guess.day.2.passed"));
    EXPECT_FALSE(player.Sees("guess.day.3.passed"));
    EXPECT_EQ(CountEvents(player, "GIFT_WEEK"), 1);
}

TEST_F(WordGuessJourney, WhatTheServerRefusesIsExplainedAndCostsNothing)
{
    PutAtWordGuess(player);
    player.Launch();
    SettleMenu(player);
    // Closes the dialog at the end, so that the next call can reach its control.
    const auto expectRefusal = [this](const char* control, const char* text, const char* event) {
        player.Tap(control);
        player.UntilText(text);
        EXPECT_EQ(CountEvents(player, event), 1);
        player.Tap("dialog.close");
    };

    Configure({{"Active", false}, {"Error", "X"}});
    expectRefusal("menu.guess", "X", "SERVER_ERROR_X");
    // A version that cannot be read as a number gives the general server error, while 1.1 below
    // asks for an update.
    Configure({{"ActiveVersion", "soon"}});
    expectRefusal("menu.guess", "از سمت سرور مشکلی پیش آمده", "SERVER_CONNECT_ERROR");
    Configure({{"ActiveVersion", "1.1"}});
    expectRefusal("menu.guess", "به\u200Cروز کنید", "GAME_UPDATE");
    EXPECT_FALSE(player.Sees("page.guess"));

    // Unlike the refusals above, this message lets the player in once closed: the next tap is on
    // the hub's own button.
    Configure({{"Tips", 4}, {"TipsDialog", "news"}});
    expectRefusal("menu.guess", "news", "SERVER_TIPS");
    EXPECT_EQ(player.Get("DailyPasswordTips"), 4);

    SetWord("");
    expectRefusal("guess.play", "مجدد تلاش کنید", "PLAYGAME_ERROR");
    player.World("online", false);
    player.Tap("guess.play");
    player.UntilText("خطای اینترنت!");
    // Neither failed start has changed the staged record, so the day's round is still to be
    // played.
    EXPECT_EQ(Series()["BeginGame"], "");
}

} // namespace
