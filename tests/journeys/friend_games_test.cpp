/*
 * Drives the word guessing hub as a player would, tapping named controls and waiting for texts,
 * then compares what is shown, stored and sent to the server. Challenges from friends are kept in
 * numbered records from DailyPasswordLevel1 on, while the unnumbered DailyPasswordLevel holds the
 * player's own series, which a challenge must leave alone. Each test puts its records in place
 * before LaunchToHub, then goes on from the hub through the helpers below. Where a test needs a
 * particular reply, it sets a fault on playgame.php before the tap that sends the request.
 */
#include "journeys/word_guess_setups.h"

namespace {

using testing::IsEmpty;

/// The records sent to the friends server in requests of this kind.
std::vector<Json> Sent(Player& player, const char* type)
{
    std::vector<Json> records;
    for (const Json& request : player.Events().Mentioning("request", "playgame.php")) {
        // Requests of different kinds go to the same address and differ in the form's Type. Data
        // is JSON inside a string, so it is parsed once more, and value() fails the test if it
        // does not parse.
        if (request["form"]["Type"] == type)
            records.push_back(ParseJson(request["form"]["Data"].get<QString>()).value());
    }
    return records;
}

/// Presses a button of the dialog that says this, and waits until the dialog has gone.
void Answer(Player& player, const QString& text, const QString& button = "dialog.verify")
{
    // Dialogs share their button names, so the text is waited for first; otherwise the tap could
    // land on the dialog before it.
    player.UntilText(text);
    player.Tap(button);
    player.Wait(300ms);
}

// Returns right after the send button, because what follows differs by test: a confirmation, a
// full quota or a question about the dictionary. The name starts with a tag so that the receiving
// side can be checked for showing it as markup.
void SendChallenge(Player& player, const QString& answer)
{
    player.Tap("guess.build");
    player.UntilText("سوال یا راهنمای معما را وارد کنید...");
    player.Tap("builder.name");
    player.Input("builder.name", "<b>Sara");
    player.Input("builder.reply", answer);
    player.Tap("builder.send");
}

/// From the hub, through its list, onto the board of the challenge kept under `code`.
void PlayListed(Player& player, const QString& code)
{
    player.Tap("guess.list");
    player.Tap("friends." + code + ".play");
    Answer(player, "نام چالش");
    AwaitBoard(player);
}

// Does not wait for an outcome: the code may lead to the challenge's dialog or, when the list is
// full, to a refusal.
void EnterCode(Player& player, const QString& code)
{
    player.Tap("guess.code");
    player.Tap("dialog.input");
    player.Input("dialog.input", code);
    player.Tap("dialog.verify");
}

TEST(FriendGames, AChallengeTravelsByItsCodeAndItsResultOutlivesIt)
{
    Player maker({.Now = GuessDay});
    PutAtWordGuess(maker);
    LaunchToHub(maker);
    SendChallenge(maker, "آینه");
    Answer(maker, "تایید چالش");
    Answer(maker, "ایجاد شد");
    EXPECT_EQ(Sent(maker, "Register").at(0)["Code"], "");
    EXPECT_EQ(Sent(maker, "Register").at(0)["Reply"], "آینه");
    EXPECT_EQ(maker.GetRecord("DailyPasswordLevel1")["IsClosed"], true);
    EXPECT_EQ(maker.Get("DailyBuildPlayFriends"), 1);

    // The test cannot know the code beforehand, so it reads it from the record in the first slot.
    const QString code = maker.GetRecord("DailyPasswordLevel1")["FriendsCode"].get<QString>();
    // The maker's own challenge is stored as closed, so its play button opens the share page and
    // not a board.
    maker.Tap("friends." + code + ".play");
    maker.Until("share");
    EXPECT_TRUE(maker.TextOf("share.title").contains(code));
    maker.Quit();

    // The guest is a second player with data of its own; the shared server folder is what lets it
    // find the maker's challenge.
    Player guest({.Now = GuessDay, .Seed = 2, .ServerFolder = maker.ServerFolder()});
    PutAtWordGuess(guest);
    LaunchToHub(guest);
    // Case does not matter in a typed code, although a lower case code in a server's reply is
    // refused in a later test.
    EnterCode(guest, code.toLower());
    guest.UntilText("نام چالش");
    EXPECT_FALSE(guest.TextOf("dialog.dark").contains("<b>"));
    guest.Tap("dialog.verify");
    AwaitBoard(guest);
    guest.Do("solve");
    ReturnToHub(guest);
    SettleMenu(guest);
    // The win is counted with the friends' games, and the player's own series stays at 0.
    EXPECT_EQ(guest.GetRecord("DailyPasswordFriends")["Completed"], 1);
    EXPECT_EQ(guest.GetRecord("DailyPasswordLevel")["Completed"], 0);

    guest.Tap("guess.list");
    guest.Tap("friends." + code + ".delete");
    // In this dialog the button named cancel is the one that goes through with the deletion, as
    // the next dialog confirms.
    Answer(guest, "تایید حذف", "dialog.cancel");
    Answer(guest, "بازی حذف شد!");
    guest.Until("friends.empty");
    // The slot is empty from here on, so the statistics read below cannot come from the
    // challenge's record: one win in one game still gives 100 percent.
    EXPECT_TRUE(guest.Get("DailyPasswordLevel1").is_null());
    guest.Tap("friends.close");
    guest.Tap("guess.friendStats");
    guest.Until("stats");
    guest.Wait(1200ms);
    EXPECT_EQ(guest.TextOf("stats.rate.number"), "%100");
    EXPECT_EQ(guest.TextOf("stats.bar.1"), "1");
    guest.Tap("stats.share");
    guest.Until("share");
    EXPECT_EQ(CountEvents(guest, "STATISTICS_FRIENDS_OPEN_SHARE"), 1);
}

TEST(FriendGames, ARandomGameIsFreeEveryQuarterHourOrElseForAVideo)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    LaunchToHub(player);
    player.Tap("guess.search");
    Answer(player, "شروع کن");
    player.Back();
    Answer(player, "نام چالش", "dialog.close");
    EXPECT_TRUE(player.Sees("page.guess")) << "The back key does nothing during a fetch";
    EXPECT_EQ(Sent(player, "UserRandom").at(0)["Code"], "S5AW89");
    const Json nextFree = player.Get("RandomUserTime");
    // The wait is a quarter of an hour from the fetch, so 14:52 means a fetch at about 14:37. The
    // seconds are left out because they depend on how long the steps before took.
    EXPECT_TRUE(nextFree.get<QString>().startsWith("2024/09/26 14:52:")) << nextFree;

    player.Tap("guess.search");
    // Some seconds of the 15 minutes have passed by now, and the minutes left are rounded down to
    // 14.
    Answer(player, "14 دقیقه!", "dialog.blue");
    player.Tap("sheet.watch");
    player.UntilText("نام چالش", 60s);
    EXPECT_EQ(CountEvents(player, "RANDOM_USER_SUCCESS"), 2);
    // A game paid for with a video must not push the next free one further away.
    EXPECT_EQ(player.Get("RandomUserTime"), nextFree);

    player.Tap("dialog.blue");
    const QString code = player.GetRecord("DailyPasswordLevel1")["FriendsCode"].get<QString>();
    player.Tap("friends." + code + ".report");
    Answer(player, "تایید گزارش", "dialog.cancel");
    player.UntilText("بازی حذف شد!");
    EXPECT_EQ(Sent(player, "UserReport").at(0)["Code"], Json(code));
}

TEST(FriendGames, AnotherPlayersTextArrivesWithoutDirectionControls)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    LaunchToHub(player);
    // Together the fields hold all nine embedding, override and isolate controls, U+202A to U+202E
    // and U+2066 to U+2069. They stand at the ends and in the middle, so trimming the ends would
    // not be enough: the code must come out as ABCD12.
    const Json sent{{"Code", "\u2067AB\u202ECD12\u202C\u2069"},
                    {"Name", "\u202Eسارا\u2066<b>\u2069"},
                    {"Question", "\u202Bگل\u202C"},
                    {"Reply", "\u202Aآی\u202Dنه\u2068"}};
    player.World("fault", {{"path", "playgame.php"}, {"mode", "patch"}, {"body", sent}});
    player.Tap("guess.search");
    Answer(player, "شروع کن");
    player.UntilText("نام چالش");
    const QString shown = player.TextOf("dialog.dark");
    // The bracket is shown but the whole tag is not found in the text, so the tag is broken up for
    // display. The stored name below still has it whole, which means that this happens on showing
    // and not on storing.
    EXPECT_TRUE(shown.contains(u"سارا<")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("<b>"));
    player.Tap("dialog.verify");
    AwaitBoard(player);
    EXPECT_EQ(player.TextOf("clue.text"), "گل");
    player.Do("solve");
    player.Until("victory.answer");
    EXPECT_EQ(player.TextOf("victory.answer"), "آینه");

    const Json stored = player.GetRecord("DailyPasswordLevel1");
    EXPECT_EQ(stored.value("FriendsCode", Json()), "ABCD12") << stored;
    EXPECT_EQ(stored.value("Name", Json()), "سارا<b>") << stored;
    EXPECT_EQ(stored.value("Reply", Json()), "آینه") << stored;
}

TEST(FriendGames, AnotherPlayersLongTextArrivesCutToWhatTheBuilderTakes)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    LaunchToHub(player);
    // The 120th unit is the first half of a flower, which must not be kept alone.
    const QString question = QString(119, u'گ') + QString::fromUtf8("\U0001F33C") + "?";
    // The question is 119 letters, a flower of two UTF-16 units and a question mark, 122 units in
    // all. A plain cut at 120 would end in half a flower, so 119 letters are expected. The name is
    // cut to 20.
    const Json sent{{"Name", QString(200'000, u'س')}, {"Question", question}};
    player.World("fault", {{"path", "playgame.php"}, {"mode", "patch"}, {"body", sent}});
    player.Tap("guess.search");
    Answer(player, "شروع کن");
    player.UntilText("نام چالش");
    player.Tap("dialog.verify");
    AwaitBoard(player);
    EXPECT_EQ(player.TextOf("level.title"), QString(20, u'س'));
    EXPECT_EQ(player.TextOf("clue.text"), QString(119, u'گ'));
    EXPECT_EQ(player.GetRecord("DailyPasswordLevel1").value("Name", Json()), Json(QString(20, u'س')));
}

TEST(FriendGames, AnAnswerLongerThanTheBuilderTakesIsRefusedWhereItArrives)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    LaunchToHub(player);
    // The refused length goes first: once the 7 letters are accepted, the slot is filled and could
    // no longer show that 8 letters left it empty.
    for (const auto& [letters, shown] : {std::pair{8, "کد نامعتبر است!"}, std::pair{7, "نام چالش"}}) {
        const Json sent{{"Name", "سارا"}, {"Reply", QString(letters, u'ب')}};
        player.World("fault", {{"path", "playgame.php"}, {"mode", "patch"}, {"body", sent}});
        player.Tap("guess.search");
        Answer(player, "شروع کن");
        player.UntilText(shown);
        EXPECT_EQ(player.GetRecord("DailyPasswordLevel1").is_null(), letters > 7) << letters;
        player.Tap("dialog.close");
        player.Wait(300ms);
    }
}

TEST(FriendGames, TheBuilderWritesTheAnswersLengthApartFromItsWords)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    LaunchToHub(player);
    player.Tap("guess.build");
    // Input replaces what the field held, so the second pass reads 3 and not 4 + 3 = 7.
    for (const auto& [answer, shown] : {std::pair{"آینه", QString("جـواب 4 حرفی می\u200Cباشد")},
                                        std::pair{"سیب", QString("جـواب 3 حرفی می\u200Cباشد!!")}}) {
        player.Input("builder.reply", answer);
        player.Wait(100ms);
        // The whole text is compared, so the spaces around the number count, as does the ending
        // that differs between the two answers.
        EXPECT_EQ(player.TextOf("builder.length"), shown);
    }
}

TEST(FriendGames, AChallengeWhoseCodeCannotBeKeptOrWhoseAnswerCannotBeTypedIsRefusedWhereItArrives)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    LaunchToHub(player);
    // The codes fail by length (200,000, 9, 7 and 2 characters), by lower case and by a hyphen.
    // The answers fail by Latin letters, alone or after Persian ones, and by the replacement
    // character U+FFFD.
    const struct {
        QString Code, Reply;
        bool IsTaken;
    } cases[] = {
        {QString(200'000, u'A'), "آینه", false},
        {"ABCD123X9", "آینه", false},
        {"ABCD123", "آینه", false},
        {"AB", "آینه", false},
        {"abcd12", "آینه", false},
        {"ABCD-12", "آینه", false},
        {"ABCD12", "ABCDEF", false},
        {"ABCD12", "آی\uFFFDنه", false},
        {"ABCD12", "آینهq", false},
        // A code as the server makes them, last, since it takes the slot.
        {"ABCD12", "آینه", true},
    };
    for (const auto& [code, reply, isTaken] : cases) {
        // The code is shortened for the trace, since the first one would put 200,000 letters into
        // a failure message.
        SCOPED_TRACE(code.left(10).toStdString() + ' ' + reply.toStdString());
        const Json sent{{"Code", code}, {"Name", "سارا"}, {"Reply", reply}};
        player.World("fault", {{"path", "playgame.php"}, {"mode", "patch"}, {"body", sent}});
        player.Tap("guess.search");
        // The free search is offered again in every pass, so a refused challenge must not start
        // the quarter hour's wait.
        Answer(player, "شروع کن");
        player.UntilText(isTaken ? "نام چالش" : "کد نامعتبر است!");
        const Json stored = player.GetRecord("DailyPasswordLevel1");
        // value() works on an object and not on null, so the empty slot of a refused challenge is
        // handled before it.
        EXPECT_EQ(stored.is_null() ? Json() : stored.value("FriendsCode", Json()), isTaken ? Json(code) : Json());
        player.Tap("dialog.close");
        player.Wait(300ms);
    }
}

TEST(FriendGames, TheBuildingQuotaComesBackEachDayWithoutAnyWordBeingPlayed)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    // Three challenges built is the day's limit, so the next one is refused before the dictionary
    // or the server is asked.
    player.Set("DailyBuildPlayFriends", 3);
    LaunchToHub(player);
    SendChallenge(player, "ظظظظ");
    Answer(player, "ظرفیت ایجاد روزانه");

    player.Quit();
    player.Restart("2024-09-27T08:00:00");
    // An empty object in place of the server's whole reply makes the registration fail after the
    // player has confirmed it.
    player.World("fault", {{"path", "playgame.php"}, {"mode", "reply"}, {"body", Json::object()}});
    LaunchToHub(player);
    SendChallenge(player, "ظظظظ");
    // The word is not in the dictionary; the blue button keeps it and goes on to the confirmation.
    Answer(player, "فرهنگ لغت", "dialog.blue");
    Answer(player, "تایید چالش");
    Answer(player, "خطایی رخ داده");
    // This would be 3 if the new day had not reset the count, and 1 if the failed registration had
    // been counted. The answer also stays in the builder for another try.
    EXPECT_EQ(player.Get("DailyBuildPlayFriends"), 0);
    EXPECT_EQ(player.TextOf("builder.reply"), "ظظظظ");
}

TEST(FriendGames, ADayThatTurnsDuringAChallengeMovesTheSeriesOnOnce)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    // The day's own word is already won and closed, so the series is due to go from level 4 to 5
    // when the day turns.
    player.Set("DailyPasswordLevel", GuessRecord({{"Level", 4},
                                                  {"WinUpdate", 14030705},
                                                  {"NextDay", 14030706},
                                                  {"IsVictory", true},
                                                  {"IsClosed", true},
                                                  {"Completed", 1},
                                                  {"BeginGame", "2024/09/26 09:00:00"}}));
    player.Set("DailyPasswordLevel3", GuessRecord({{"FriendsCode", "START3"}}));
    LaunchToHub(player);
    PlayListed(player, "START3");

    // The day turns while the challenge's board is open, away from the hub.
    player.World("now", "2024-09-27T08:00:00");
    player.Do("solve");
    ReturnToHub(player);
    SettleMenu(player);
    // Leaving and entering the hub again gives the series a second occasion to move on; doing so
    // twice would show as level 6 or a second event.
    player.Tap("menu.home");
    TurnToHub(player);
    EXPECT_EQ(player.GetRecord("DailyPasswordLevel")["Level"], 5);
    EXPECT_EQ(CountEvents(player, "NEXT_DAY"), 1);
}

TEST(FriendGames, ARandomGameWhoseWaitAClockFarAheadWroteIsFree)
{
    // Each date gets a player of its own, because a fetched game overwrites the stored time with
    // an ordinary wait.
    for (const char* far : {"9999/12/31 23:59:59", "2099/01/01 00:00:00"}) {
        SCOPED_TRACE(far);
        Player player({.Now = GuessDay});
        PutAtWordGuess(player);
        player.Set("RandomUserTime", far);
        LaunchToHub(player);
        player.Tap("guess.search");
        Answer(player, "شروع کن");
        Answer(player, "نام چالش", "dialog.close");
        EXPECT_TRUE(player.Get("RandomUserTime").get<QString>().startsWith("2024/09/26 14:52:"));
    }
}

TEST(FriendGames, AClockThatJumpsToTheEndOfTheCalendarDuringAChallengeCountsTheLongestTime)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    player.Set("DailyPasswordLevel3", GuessRecord({{"FriendsCode", "START3"}}));
    LaunchToHub(player);
    PlayListed(player, "START3");
    player.World("now", "9999-12-31T00:00:00");
    player.Wait(2s);
    // The real gap of almost 8,000 years is far more seconds than an int holds, so the clock stops
    // at the largest one: 596523 * 3600 + 14 * 60 + 7 = 2147483647.
    EXPECT_EQ(player.TextOf("guess.clock"), "596523:14:07");
}

// START1 is lost and has a coloured label. Once it is deleted, START3 moves up the list, and its
// label must be the plain one for starting, with nothing left of the lost challenge's look.
TEST(FriendGames, ARowOfTheListTakesTheLookOfEachChallengeItShows)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    player.Set("DailyPasswordLevel1",
               GuessRecord({{"FriendsCode", "START1"}, {"Lost", 1}, {"IsLost", true}, {"IsClosed", true}}));
    player.Set("DailyPasswordLevel3", GuessRecord({{"FriendsCode", "START3"}}));
    LaunchToHub(player);
    player.Tap("guess.list");
    player.Until("friends.START3.play");
    EXPECT_EQ(player.TextOf("friends.START1.play"), "<color=#FF9999>باخـت</color>");

    player.Tap("friends.START1.delete");
    Answer(player, "تایید حذف", "dialog.cancel");
    Answer(player, "بازی حذف شد!");
    player.Until("friends.START3.play");
    EXPECT_EQ(player.TextOf("friends.START3.play"), "شـروع");
}

TEST(FriendGames, AFullListTakesNoNewChallengeButPlaysItsOwn)
{
    Player player({.Now = GuessDay});
    PutAtWordGuess(player);
    // Fills all 40 slots, so that no free one is left for a new code.
    for (int slot = 1; slot <= 40; ++slot)
        player.Set(QString("DailyPasswordLevel%1").arg(slot),
                   GuessRecord({{"FriendsCode", QString("START%1").arg(slot)}}));
    LaunchToHub(player);
    EnterCode(player, "OTHER");
    Answer(player, "ظرفیت پر شد!", "dialog.blue");
    // The refusal comes before the server is asked, so no lookup was sent.
    EXPECT_THAT(Sent(player, "User"), IsEmpty());

    player.Tap("friends.START2.play");
    Answer(player, "نام چالش");
    AwaitBoard(player);
    Guess(player, "نمکدان");
    // The guess is kept under the number of the challenge's slot: START2 is in
    // DailyPasswordLevel2, so its rows are in DailyPassword2.
    EXPECT_EQ(player.GetRecord("DailyPassword2")["Rows"][0]["Word"], "نمکدان");
}

} // namespace
