/*
 * Plays the daily bonus, the prize wheel, the weekly ladder and the free-coins panel through the
 * player's own taps, moving the clock or editing stored records to reach the edges in time. The
 * usual path is to store a state, launch, settle the menu, claim, and compare both the amount in
 * the reward window and the record left behind. Unless a test gives its own time, the clock starts
 * at 2025-03-03 14:37:10 and runs on, which is why several checks compare only the beginning of a
 * time. Stored keys and events outlive Quit, Kill and Restart, so later starts show whether
 * anything is paid twice.
 */
#include "core/time/date_time.h"
#include "journeys/setups.h"

namespace {

using testing::SizeIs;

// PutWithNothing zeroes these keys and Wealth sums them. Both must use the same list: a prize paid
// into a balance missing here would make Wealth fall short of what the reward windows promised.
constexpr std::array Balances{"Coins", "Rings", "H_Letter", "H_Erase", "H_Blast", "H_Word"};
constexpr std::array VideoQuotas{"VideoAdsDaily", "VideoAdsHintDaily", "VideoAdsPopupDaily", "VideoAdsCoinsDaily",
                                 "VideoAdsCoinsDailyGame"};

void PutWithNothing(Player& player, int level)
{
    // The level is stored first, so that the zeroes below win over whatever balances PutAtLevel
    // may set.
    PutAtLevel(player, level);
    for (const char* key : Balances)
        player.Set(key, 0);
}

void OpenMenu(Player& player)
{
    player.Launch();
    SettleMenu(player);
}

int Wealth(Player& player)
{
    int sum = 0;
    for (const char* key : Balances)
        sum += player.Get(key).get<int>();
    return sum;
}

/// Confirms the reward window, and gives the amount that it led with.
int TakeReward(Player& player)
{
    player.Until("reward.verify");
    player.Wait(1s);
    // Read before the tap, because the window that shows the amount is gone afterwards.
    const int amount = GainOf(player.TextOf("reward.big.0.amount"));
    player.Tap("reward.verify");
    player.UntilGone("reward.window");
    return amount;
}

std::vector<Json> Notices(Player& player, int id, int seconds)
{
    return player.Events().Matching("notice", {{"call", "send"}, {"id", id}, {"seconds", seconds}});
}

TEST(DailyBonusJourney, AClaimStartsTheDayAndAMissedDayTheTable)
{
    Player player({.Now = "2025-03-03T14:36:00"});
    PutWithNothing(player, 12);
    player.Set("GameDailyBouns", "");
    // This key and the video quotas get values that differ from what a claim leaves (null and 0),
    // so that the checks below can tell a reset from a key that was untouched all along.
    player.Set("ResetLevel", 1);
    for (const char* key : VideoQuotas)
        player.Set(key, 2);
    player.Launch();
    SettleMenu(player, "bonus.claim");
    player.Back();
    // The clock moves on between the offer and the tap, so the record shows which moment counts.
    // From a claim at 14:37:10.500, Start is cut to the hour, 14:00:00, and Check is one day later
    // with the fraction dropped, 2025/03/04 14:37:10.
    player.World("now", "2025-03-03T14:37:10.500");
    player.Wait(100ms);
    player.Tap("bonus.claim");

    EXPECT_EQ(player.Get("GameDailyBouns"),
              R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10","Day":2})");
    EXPECT_EQ(player.Get("DailyBonusCounter"), 1);
    EXPECT_TRUE(player.Get("ResetLevel").is_null());
    for (const char* key : VideoQuotas)
        EXPECT_EQ(player.Get(key), 0) << key;
    // 86400 seconds are 24 hours, the same span as from the claim to Check.
    EXPECT_THAT(Notices(player, 10, 86400), SizeIs(1));

    // Before the coins have landed.
    player.Quit();
    // 37 minutes before Check, so no new bonus is due. The count of 1 below is the opening of the
    // first start, and the 20 coins are there although the game was quit before they landed.
    player.Restart("2025-03-04T14:00:00");
    OpenMenu(player);
    EXPECT_EQ(player.Get("Coins"), 20);
    EXPECT_EQ(CountEvents(player, "DAILY_BONUS_OPEN"), 1);

    player.Quit();
    // Check fell on 4 March and this start is on 5 March, so a day was missed: the panel is back
    // at day 1 of 30 and pays the first 20 coins again instead of the 30 of day 2.
    player.Restart("2025-03-05T09:00:00");
    player.Launch();
    SettleMenu(player, "bonus.claim");
    EXPECT_TRUE(player.SeesText("1 از 30"));
    player.Tap("bonus.claim");
    EXPECT_EQ(TakeReward(player), 20);
    player.UntilGone("bonus");
    // Two claims were made but one event is counted: the first claim was cut off by the quit
    // before its reward was confirmed.
    EXPECT_EQ(CountEvents(player, "DAILY_BONUS_REWARD"), 1);
}

TEST(DailyBonusJourney, ThePanelMarksTheDayThatTheClaimPays)
{
    Player player;
    PutWithNothing(player, 12);
    // Check passed at 10:00 on the day of the start, so the bonus of day 4 is due and no day has
    // been missed.
    player.Set("GameDailyBouns", R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":4})");
    player.Launch();
    SettleMenu(player, "bonus.claim");
    EXPECT_TRUE(player.SeesText("4 از 30"));
    for (const int day : {3, 5})
        EXPECT_TRUE(player.Sees("bonus.day." + QString::number(day))) << day;
    // Days 3 and 5 are found under their plain names and day 4 is not, which is how the test
    // recognises the marked day. The claim then pays day 4's 40 coins, so the mark and the payment
    // agree.
    EXPECT_FALSE(player.Sees("bonus.day.4"));
    player.Tap("bonus.claim");
    EXPECT_EQ(TakeReward(player), 40);
}

/// A player of level 12 who has never had a bonus claims the first, of 20 coins: the record that the claim stores.
Json ClaimTheFirstBonus(Player& player)
{
    PutWithNothing(player, 12);
    player.Set("GameDailyBouns", "");
    player.Launch();
    SettleMenu(player, "bonus.claim");
    player.Tap("bonus.claim");
    EXPECT_EQ(TakeReward(player), 20);
    // Gives the claim time to reach the profile file. The test with damaged records relies on
    // this, since the claimed record must come back from there.
    player.Wait(3s);
    return player.Get("GameDailyBouns");
}

TEST(DailyBonusJourney, ARecordOfTheWrongTypesGrantsNoSecondBonusAndTheProfilesCopyReturns)
{
    // The last three are due at once: a reader that took them would pay a second bonus.
    for (const char* damaged : {R"({"Start":1,"Check":5,"Day":"x"})", R"({"Check":null,"Day":2})", "[]",
                                R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00"})",
                                R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":null})",
                                R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":2.5})"}) {
        SCOPED_TRACE(damaged);
        Player player({.Now = "2025-03-03T14:36:00"});
        const Json claimed = ClaimTheFirstBonus(player);
        player.Restart("2025-03-03T16:40:00");
        // Written after the restart and before the launch in OpenMenu, so that the game meets the
        // damage as it starts. At 16:40 the genuine record is not due until the next day, so a
        // second opening could come only from the damaged one.
        player.Set("GameDailyBouns", damaged);
        OpenMenu(player);
        EXPECT_EQ(CountEvents(player, "DAILY_BONUS_OPEN"), 1) << "only at the first start";
        EXPECT_EQ(player.Get("Coins"), 20);
        EXPECT_EQ(player.Get("GameDailyBouns"), claimed);
    }
}

TEST(DailyBonusJourney, AClaimUnderAClockFarAheadLocksNoLaterBonusAway)
{
    // A day added to 9999-12-30 gives 9999/12/31, which still fits a year of four digits; the
    // record therefore holds a Check that can be read but lies thousands of years ahead.
    const Json farAhead{{"UtcTime", "9999-12-30 10:00:03"}, {"LocalTime", "9999-12-30 10:00:03"}};
    Player player({.Now = "2025-03-03T14:36:00"});
    PutWithNothing(player, 12);
    player.Set("GameDailyBouns", "");
    player.World("fault", {{"path", "severtime.php"}, {"mode", "reply"}, {"body", farAhead}});
    player.Launch();
    SettleMenu(player, "bonus.claim");
    player.Tap("bonus.claim");
    EXPECT_EQ(TakeReward(player), 20);
    const Json claimed = Json::parse(player.Get("GameDailyBouns").get<std::string>());
    EXPECT_THAT(claimed["Check"].get<std::string>(), testing::StartsWith("9999/12/31 10:00:"));

    player.Restart("2025-03-04T14:40:00");
    player.Launch();
    SettleMenu(player, "bonus.claim");
    // The claim made under the false time counts as yesterday's: the table goes on to day 2 and
    // its 30 coins, neither locked nor begun anew.
    EXPECT_EQ(CountEvents(player, "DAILY_BONUS_OPEN_MAIN_DAY_2"), 1);
    player.Tap("bonus.claim");
    EXPECT_EQ(TakeReward(player), 30);
    SettleMenu(player);
    player.Tap("menu.bonus");
    player.Until("toast.text");
    // The next bonus is a day after this claim, not thousands of years on.
    EXPECT_THAT(player.TextOf("toast.text").toStdString(), testing::StartsWith("23:59:"));
}

/// A mirror of the time server that ran ahead and is set right, or a clock corrected by minutes: a start a little
/// before the moment of the day's claim pays no second bonus.
TEST(DailyBonusJourney, AStartUnderAClockSetBackPaysNoSecondBonus)
{
    Player player({.Now = "2025-03-03T14:36:00"});
    const Json claimed = ClaimTheFirstBonus(player);
    // One minute and ten minutes before the first start at 14:36:00. Both go through the same
    // player, so the second start also meets whatever the first one left in the record.
    for (const char* earlier : {"2025-03-03T14:35:00", "2025-03-03T14:26:00"}) {
        player.Restart(earlier);
        OpenMenu(player);
        EXPECT_EQ(CountEvents(player, "DAILY_BONUS_OPEN"), 1) << earlier;
        EXPECT_EQ(player.Get("Coins"), 20) << earlier;
        EXPECT_EQ(player.Get("GameDailyBouns"), claimed) << earlier;
    }
}

TEST(DailyBonusJourney, NeitherBonusNorWheelWithoutTheTrustedTime)
{
    Player player;
    PutAtLevel(player, 12);
    player.Set("GameDailyBouns", "");
    player.World("online", false);
    OpenMenu(player);
    // Level 12 gets a bonus in the tests above, and level 10 already has the wheel in those below,
    // so here it is the missing time that withholds both.
    EXPECT_EQ(CountEvents(player, "DAILY_BONUS_OPEN"), 0);
    EXPECT_FALSE(player.Sees("menu.wheel"));
}

int SpinForAVideo(Player& player)
{
    player.Tap("wheel.spin");
    player.Tap("sheet.watch", 40s);
    return TakeReward(player);
}

TEST(WheelJourney, TwoFreeSpinsARestAndABoughtSpin)
{
    Player player;
    PutWithNothing(player, 10);
    OpenMenu(player);
    player.Tap("menu.wheel");
    int won = SpinForAVideo(player);
    won += SpinForAVideo(player);
    player.Until("goldWheel.timer");

    Json record = player.GetRecord("Spinner");
    // The rest lasts 8 hours from the second spin. The clock runs on from 14:37:10 while videos
    // and spins play, so the end is checked against a window of two minutes from 22:37:10 rather
    // than an exact second.
    const auto restEnd = record["GlodDate"].get<DateTime>();
    EXPECT_GT(restEnd, DateTime(2025, 3, 3, 22, 37, 10));
    EXPECT_LT(restEnd, DateTime(2025, 3, 3, 22, 39, 10));
    // The end just read is put back into the expected record, because its second cannot be known
    // in advance. Normals starts at 1, as the record of a player without a free spin shows further
    // down, so two free spins make it 3.
    EXPECT_EQ(record, (Json{{"Number", 2}, {"GlodDate", restEnd}, {"Normals", 3}, {"Golds", 0}}));
    EXPECT_THAT(Notices(player, 777, 28800), SizeIs(1));

    player.Tap("goldWheel.buy");
    player.Tap("sheet.pay");
    player.UntilGone("goldWheel.close");
    // Once the close button is gone the paid spin is running. Neither a second purchase nor Back
    // may interrupt it, and its reward still has to arrive.
    EXPECT_FALSE(player.CanTap("goldWheel.buy"));
    player.Back();
    won += TakeReward(player);
    // The bought spin raises Number and Golds; Normals and the end of the rest stay as they were.
    EXPECT_EQ(player.GetRecord("Spinner"),
              (Json{{"Number", 3}, {"GlodDate", restEnd}, {"Normals", 3}, {"Golds", 1}}));
    // The player began with nothing, so the balances must equal the three prizes exactly; a prize
    // paid twice or lost would show here.
    EXPECT_EQ(Wealth(player), won);

    player.Wait(500ms);
    player.Tap("goldWheel.close");
    player.UntilGone("goldWheel");

    // While the free wheel rests, the next menu offers the golden one by itself.
    player.World("scene", 2);
    player.Tap("goldWheel.close");
    SettleMenu(player);
    // Later than the latest end accepted above, 22:39:10, so the rest is over and the menu leads
    // to the free wheel again.
    player.World("now", "2025-03-03T22:40:00");
    player.Wait(100ms);
    player.Tap("menu.wheel");
    player.Until("wheel.spin");
}

TEST(WheelJourney, ASkippedVideoSpinsNothing)
{
    Player player;
    PutWithNothing(player, 10);
    OpenMenu(player);
    player.Tap("menu.wheel");
    player.Tap("wheel.spin");
    player.Tap("sheet.skip", 40s);
    player.Tap("dialog.close");
    // Leaves time for a spin begun by mistake to pay out; read at once, the balances would be zero
    // either way.
    player.Wait(7s);
    EXPECT_EQ(Wealth(player), 0);
    EXPECT_TRUE(player.CanTap("wheel.spin"));
}

TEST(WheelJourney, ASpinBoughtByHandSurvivesAKillAndUsesNoFreeSpin)
{
    Player player;
    PutWithNothing(player, 10);
    OpenMenu(player);
    player.Tap("menu.wheel");
    player.Tap("wheel.golden");
    player.Tap("goldWheel.buy");
    player.Tap("sheet.pay");
    player.UntilGone("goldWheel.close");
    player.Wait(1s);
    // The spin is paid for but its prize has not been confirmed. A kill gives the game no orderly
    // end, so the next start has to know of the spin from what was already stored.
    player.Kill();

    // Offline there is no wheel to open, and still the spin is made.
    player.Restart();
    player.World("online", false);
    player.Launch();
    const int won = TakeReward(player);
    // Golds is 1 and Normals still 1: the owed spin was made without using a free one.
    EXPECT_EQ(player.Get("Spinner"), R"({"Number":1,"GlodDate":"","Normals":1,"Golds":1})");
    player.Kill();

    player.Restart();
    OpenMenu(player);
    // A third start after the reward was taken must add nothing: the balances still equal the one
    // prize.
    EXPECT_EQ(Wealth(player), won);
}

void WinALevel(Player& player)
{
    EnterLevel(player);
    player.Do("solve");
    player.Tap("victory.menu");
    player.UntilScene("menu");
}

void PutOnLadder(Player& player, int level, const QString& record)
{
    PutWithNothing(player, level);
    // The end of the week that holds the default clock. With an earlier date stored, the launch
    // would begin a new week and wipe the record set on the next line.
    player.Set("WeeklyChallenge", "2025/03/08");
    player.Set("GameWinner", record);
}

TEST(LadderJourney, ThreeWinsFillTheFirstStageWhoseChestPaysOnce)
{
    Player player;
    PutWithNothing(player, 88);
    player.Launch();
    SettleMenu(player, "ladder.close");
    // Nothing was stored for the ladder, so this date is the game's own: 8 March, the Saturday
    // after Monday 3 March.
    EXPECT_EQ(player.Get("WeeklyChallenge"), "2025/03/08");
    EXPECT_TRUE(player.SeesText("50 دقیقه"));
    EXPECT_FALSE(player.CanTap("ladder.collect"));
    SettleMenu(player);

    for (int win = 0; win < 3; ++win)
        WinALevel(player);
    SettleMenu(player, "ladder.collect");
    // The three wins bring Elapsed to 4, the value at which the second stage begins; the tests on
    // timing out fall back to it.
    EXPECT_EQ(player.GetRecord("GameWinner")["Elapsed"], 4);
    EXPECT_EQ(player.GetRecord("GameWinner")["Reward"], 1);
    EXPECT_TRUE(player.SeesText("آفرین بردی!"));

    // Read after the wins, which may pay coins of their own, so that the difference of 50 below is
    // the chest's alone.
    const int coins = player.Get("Coins");
    player.Tap("ladder.collect");
    EXPECT_EQ(player.GetRecord("GameWinner")["Reward"], 0) << "quitting now would pay it again";
    player.UntilText("جایزه شروع\nدریافت شد");
    TakeReward(player);
    player.UntilText("0 از 3");
    EXPECT_EQ(player.Get("Coins"), coins + 50);
    EXPECT_EQ(CountEvents(player, "REWARD_STAGE_BEGIN"), 1);
}

TEST(LadderJourney, ATimeOutInTheMenuCostsTheStagesLevelsOnlyOnce)
{
    Player player;
    // Elapsed 6 stands two levels into a stage that begins at 4, so a time-out has something to
    // take away.
    PutOnLadder(player, 93, R"({"Date":"2025/03/03 15:00:00","Elapsed":6,"Reward":0})");
    OpenMenu(player);
    player.World("now", "2025-03-03T15:00:01");
    player.Wait(500ms);
    EXPECT_EQ(CountEvents(player, "RESTART_TIME"), 1);

    EnterLevel(player);
    const Json record = player.GetRecord("GameWinner");
    // The time-out was already counted in the menu. Entering a level must not take away more than
    // the stage's own levels, so Elapsed is 4, and a new 50 minutes run from 15:00, which gives
    // 15:50.
    EXPECT_EQ(record["Elapsed"], 4);
    EXPECT_TRUE(record["Date"].get<QString>().startsWith("2025/03/03 15:50:"));
}

TEST(LadderJourney, AStageDeadlineFarAheadIsOverAtTheNextLevel)
{
    for (const char* far : {"2099/01/01 00:00:00", "9999/12/31 10:00:03"}) {
        SCOPED_TRACE(far);
        Player player;
        PutOnLadder(player, 93, DumpJson({{"Date", far}, {"Elapsed", 6}, {"Reward", 0}}));
        OpenMenu(player);
        EnterLevel(player);
        const Json record = player.GetRecord("GameWinner");
        // The impossible deadline is treated as one that has passed: the stage's two levels are
        // lost and a new deadline is set 50 minutes after 14:37, at 15:27.
        EXPECT_EQ(record["Elapsed"], 4);
        EXPECT_TRUE(record["Date"].get<QString>().startsWith("2025/03/03 15:27:")) << record;
    }
}

/// A stage begun under a clock that ran ahead by the step, and a start under the corrected one: its deadline lies
/// further ahead than any stage lasts, yet the stage goes on.
TEST(LadderJourney, AStageGoesOnWhenTheClockStepsBack)
{
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        // With a step of 23 hours the deadline is 2025/03/04 14:27:10, almost a day ahead, and
        // must still be kept, unlike the far dates of the test above.
        const std::string deadline = (DateTime(2025, 3, 3, 14, 37, 10) + step + 50min).ToString().toStdString();
        SCOPED_TRACE(deadline);
        Player player;
        PutOnLadder(player, 93, DumpJson({{"Date", deadline}, {"Elapsed", 6}, {"Reward", 0}}));
        OpenMenu(player);
        EnterLevel(player);
        EXPECT_EQ(player.GetRecord("GameWinner"), Json({{"Date", deadline}, {"Elapsed", 6}, {"Reward", 0}}));
    }
}

TEST(LadderJourney, TheSentenceCountsTheMinutesThatTheClockShows)
{
    Player player;
    PutOnLadder(player, 93, R"({"Date":"2025/03/03 15:00:00","Elapsed":6,"Reward":0})");
    OpenMenu(player);
    player.Tap("menu.ladder");
    player.Until("ladder.sentence");
    // From 14:37:10 to 15:00:00 there are 22 minutes 50 seconds, which the sentence gives as 23.
    // At 14:50:10 there are 9 minutes 50 seconds left, given as 10; the seconds are not simply cut
    // off.
    EXPECT_TRUE(player.TextOf("ladder.sentence").contains("23 دقیقه"));
    player.World("now", "2025-03-03T14:50:10");
    player.Wait(1s);
    EXPECT_TRUE(player.TextOf("ladder.sentence").contains("10 دقیقه"));
}

TEST(LadderJourney, ANewWeekDropsEvenAWaitingChest)
{
    // The first moment of the stored date already belongs to the new week. The waiting Reward of 2
    // is dropped with Elapsed, and the next end is seven days on, 2025/03/15.
    Player player({.Now = "2025-03-08T00:00:00"});
    PutOnLadder(player, 93, R"({"Date":"","Elapsed":7,"Reward":2})");
    player.Launch();
    SettleMenu(player, "ladder.close");
    EXPECT_EQ(player.Get("GameWinner"), R"({"Date":"","Elapsed":0,"Reward":0})");
    EXPECT_EQ(player.Get("WeeklyChallenge"), "2025/03/15");
}

TEST(RewardsJourney, AWrongDeviceClockChangesNeitherLadderNorVideos)
{
    // The stage's time ran out at 14:00, before the trusted 14:37:10, yet a chest that is already
    // won has to remain.
    constexpr auto WaitingChest = R"({"Date":"2025/03/03 14:00:00","Elapsed":4,"Reward":1})";
    const Json trustedTime{{"UtcTime", "2025-03-03 14:37:10"}, {"LocalTime", "2025-03-03 14:37:10"}};

    // By the first clock the ladder's week and the video cooldown are long over; by the second the
    // cooldown lies six days ahead. Either could tempt the game to reset or cut something.
    for (const char* deviceTime : {"2025-03-10T12:00:00", "2025-02-25T12:00:00"}) {
        SCOPED_TRACE(deviceTime);
        Player player({.Now = deviceTime});
        PutOnLadder(player, 91, WaitingChest);
        // Claimed today by the trusted clock, which alone opens the bonus.
        player.Set("GameDailyBouns", R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10","Day":2})");
        player.Set("NewVideoDays", "2025/03/04");
        player.Set("VideoAdsCoinsDaily", 3);
        player.Set("VideoCoinsFree", "2025/03/03 16:00:00");
        player.World("online", false);
        // This start has no network, hence no trusted time, and must leave the records as they
        // are. The next start gets the true time from the server's reply and has to find them
        // unchanged.
        OpenMenu(player);
        player.Quit();

        player.Restart(deviceTime);
        player.World("fault", {{"path", "severtime.php"}, {"mode", "reply"}, {"body", trustedTime}});
        player.Launch();
        SettleMenu(player, "ladder.collect");
        EXPECT_EQ(player.Get("GameWinner"), WaitingChest);
        EXPECT_EQ(player.Get("WeeklyChallenge"), "2025/03/08");
        EXPECT_EQ(player.Get("DoubleCoinsMenu"), 100);
        EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 3);
        EXPECT_EQ(player.Get("VideoCoinsFree"), "2025/03/03 16:00:00");
    }
}

TEST(FreeCoinsJourney, ThreeVideosACooldownAndInstagram)
{
    Player player;
    PutWithNothing(player, 8);
    OpenMenu(player);
    player.Tap("menu.free");
    for (const int coins : {60, 30, 30}) {
        player.Tap("free.video", 40s);
        player.Tap("sheet.watch");
        EXPECT_EQ(TakeReward(player), coins);
    }
    EXPECT_EQ(player.Get("DoubleCoinsMenu"), 100);
    EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 3);

    // Matches 2:59:50 to 2:59:59, so the cooldown is three hours and is seen within its first ten
    // seconds.
    player.UntilText("2:59:5");
    // Three hours from 14:37:10 end at 17:37:10; the rest up to 17:41:00 covers the time that the
    // videos took.
    player.World("now", "2025-03-03T17:41:00");
    player.UntilText("پخش تبلیغ");
    // The end of the cooldown gives back one video, from 3 to 2, rather than the whole quota.
    EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 2);

    player.Tap("free.instagram");
    player.Tap("sheet.return");
    EXPECT_EQ(TakeReward(player), 60);
    player.Tap("free.instagram");
    player.Tap("sheet.return");
    player.Wait(2s);
    EXPECT_EQ(player.Get("InstagramCoins"), 11);
    // 60 + 30 + 30 for the videos and 60 for the first visit to Instagram; the second visit paid
    // nothing.
    EXPECT_EQ(player.Get("Coins"), 180);
    EXPECT_FALSE(player.CanTap("free.cloud")) << "there is no cloud profile to connect";
}

/// A player who has paid, at the free-coins panel while the pause after a video lasts until `limit`: the panel
/// counts down from `countdown` and offers no video, nor says that it seeks one.
void SeeAPaidPlayersPause(Player& player, const char* limit, const QString& countdown)
{
    PutWithNothing(player, 8);
    player.Set("VerifyProducts",
               R"({"LastProduct":"p_1","Number":1,"LastPrice":24900,"Price":24900,"Payments":{}})");
    player.Set("GameVideoAdsLimit", QString(limit));
    OpenMenu(player);
    player.Tap("menu.free");
    // From 14:37:10 to a limit of 17:30:00 there are 2:52:50. Waiting for the countdown first
    // makes sure that the panel is up, without which the two checks below would pass on an empty
    // screen.
    player.UntilText(countdown);
    EXPECT_FALSE(player.CanTap("free.video"));
    EXPECT_FALSE(player.SeesText("در جستجوی تبلیغ"));
}

TEST(FreeCoinsJourney, ThePauseAfterAPaidPlayersVideoIsCountedDown)
{
    Player player;
    // As a video seen on the wheel leaves it.
    SeeAPaidPlayersPause(player, "2025/03/03 17:30:00", "2:52:");

    player.World("now", "2025-03-03T17:30:05");
    player.UntilText("پخش تبلیغ");
    EXPECT_TRUE(player.CanTap("free.video"));
}

TEST(FreeCoinsJourney, APaidPlayersPauseBegunUnderAClockThatRanAheadIsCountedDown)
{
    Player player;
    // Three hours from a moment 23 hours on.
    SeeAPaidPlayersPause(player, "2025/03/04 16:37:10", "25:59:");
}

TEST(FreeCoinsJourney, ACooldownDaysAheadIsCutAndNoneCountsBelowZero)
{
    Player player;
    PutAtLevel(player, 8);
    player.Set("VideoAdsCoinsDaily", 3);
    // Almost six days ahead, far beyond the 26 hours that the test below accepts, so the launch
    // ends the cooldown and gives one video back.
    player.Set("VideoCoinsFree", "2025/03/09 12:00:00");
    OpenMenu(player);
    EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 2);

    player.Set("VideoAdsCoinsDaily", 3);
    player.Set("VideoCoinsFree", "2025/03/03 15:00:00");
    player.Tap("menu.settings");
    player.Tap("settings.freeCoins");
    player.UntilText("22:");
    // The count drops to zero while the cooldown still runs. When it ends at 15:00 there is no
    // video left to give back, and the count must stay at 0 instead of reaching -1.
    player.Set("VideoAdsCoinsDaily", 0);
    player.World("now", "2025-03-03T15:00:01");
    player.UntilText("پخش تبلیغ");
    EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 0);
}

/// Three videos watched, and their cooldown begun under a clock that ran ahead by the step: at a start under the
/// corrected clock it lies further ahead than a cooldown lasts, yet frees no video early.
TEST(FreeCoinsJourney, ACooldownEndsNoEarlierWhenTheClockStepsBack)
{
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(23h)}) {
        // With 23 hours this is 2025/03/04 16:37:10, 26 hours ahead. Both the count and the end
        // must stay: cutting it would free a video early.
        const std::string end = (DateTime(2025, 3, 3, 14, 37, 10) + 3h + step).ToString().toStdString();
        SCOPED_TRACE(end);
        Player player;
        PutAtLevel(player, 8);
        player.Set("VideoAdsCoinsDaily", 3);
        player.Set("VideoCoinsFree", end);
        OpenMenu(player);
        player.Wait(2s);
        EXPECT_EQ(player.Get("VideoAdsCoinsDaily"), 3);
        EXPECT_EQ(player.Get("VideoCoinsFree"), end);
    }
}

} // namespace
