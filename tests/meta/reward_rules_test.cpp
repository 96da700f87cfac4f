/*
 * Checks the timed rewards: the daily bonus, the wheel with its rests, and the winner ladder. Most
 * tests pass the present moment in as an argument, so a record can be written at one time and read
 * at another without waiting. Records travel as JSON text, which lets the tests compare exact
 * contents and feed in broken ones. The last test holds the shipped reward tables against what the
 * screens can show.
 */
#include "meta/daily_bonus/bonus_rules.h"
#include "meta/daily_bonus/daily_bonus_scriptable.h"
#include "meta/ladder/game_winner_data.h"
#include "meta/ladder/winner.h"
#include "meta/wheel/spinners.h"
#include "meta/wheel/wheel_disc.h"
#include "meta/wheel/wheel_prizes.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "support/sandbox_test.h"

namespace {

using Game::MyGame::GameWinnerData;
using Game::MyGame::Winner;
using Game::MyGame::WinnerStore;
using enum Spinners::SpinnerType;

// The uneven minutes and seconds tell a moment cut to the hour, 14:00:00, from one kept whole,
// 14:37:10.
const DateTime Now(2025, 3, 3, 14, 37, 10);

TEST(BonusRules, IsDueADayAfterTheClaimAndTheStreakEndsAtMidnight)
{
    // The claim raises day 4 to 5 and sets the next check to 4 March, 23:50:00. That second itself
    // is still too early. Five minutes after the following midnight the bonus is due, but the
    // streak is back at day 1.
    const QString stored = ToJson(BonusRules::Claimed({.Day = 4}, DateTime(2025, 3, 3, 23, 50)));
    for (const auto& [now, isDue, day] : {std::tuple(DateTime(2025, 3, 4, 23, 50, 0), false, 5),
                                          {DateTime(2025, 3, 4, 23, 50, 1), true, 5},
                                          {DateTime(2025, 3, 5, 0, 5), true, 1}}) {
        const BonusRules::BonusStore record = BonusRules::Read(stored, now);
        EXPECT_EQ(BonusRules::IsTime(record.Check, now), isDue) << now;
        EXPECT_EQ(record.Day, day) << now;
    }
}

TEST(BonusRules, NoRecordIsDueAndAnUnreadableOneIsClaimedNow)
{
    // Both moments are cut to the hour, so the check lies 37 minutes before Now and a new player
    // can claim at once.
    EXPECT_EQ(ToJson(BonusRules::Read(std::nullopt, Now)),
              R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/03 14:00:00","Day":1})");
    // Members of other types than the game writes, a moment missing or unreadable, no object at all.
    for (const char* stored : {"", "[]", "[1]", "7", R"({"Check":"soon","Day":9})", R"({"Day":"x"})",
                               R"({"Start":1,"Check":5,"Day":"x"})", R"({"Check":null,"Day":2})",
                               R"({"Start":1,"Check":"2025/03/03 10:00:00","Day":2})",
                               R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":"2"})",
                               // A day missing, null, not whole or before the first, which would restart the table.
                               R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00"})",
                               R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":null})",
                               R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":2.5})",
                               R"({"Start":"2025/03/01 14:00:00","Check":"2025/03/03 10:00:00","Day":0})"}) {
        // Parse refuses these texts, and Read then answers as if the bonus had been claimed at
        // Now: the next check is one day later and the day is 1. A broken record therefore costs a
        // wait and pays nothing at once.
        EXPECT_FALSE(BonusRules::Parse(stored)) << stored;
        const BonusRules::BonusStore record = BonusRules::Read(QString(stored), Now);
        EXPECT_EQ(ToJson(record), R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10","Day":1})")
            << stored;
        EXPECT_FALSE(BonusRules::IsTime(record.Check, Now.AddHours(2))) << stored;
    }
    // Older records lack the hour of the first use; a long run counts on past the table's length.
    EXPECT_EQ(BonusRules::Read(QString(R"({"Check":"2025/03/03 10:00:00","Day":2})"), Now).Day, 2);
    // An empty Start is accepted, unlike the number 1 above. Day 99 comes back as stored; fitting
    // it to the table is left to CyclePosition.
    EXPECT_EQ(BonusRules::Read(QString(R"({"Start":"","Check":"2025/03/03 10:00:00","Day":99})"), Now).Day, 99);
}

/// The furthest ahead that each record's owner stores a moment, and moments beyond it and a day that a clock far
/// ahead wrote.
TEST(TimedRecords, AMomentBeyondTheLongestWaitAndADayIsDue)
{
    // The last moment is one second past two days: the bonus waits one day, and one more is
    // tolerated. The wheel rests for eight hours, so its limit lies even closer.
    for (const DateTime far :
         {DateTime(9999, 12, 31, 10, 0, 3), DateTime(2099, 1, 1), Now.AddDays(2).AddSeconds(1)}) {
        // Claiming a day before far puts the check exactly at far. The bonus is then due, and the
        // streak still goes on to day 5.
        const QString bonus = ToJson(BonusRules::Claimed({.Day = 4}, far.AddDays(-1)));
        EXPECT_TRUE(BonusRules::IsTime(BonusRules::Read(bonus, Now).Check, Now)) << far;
        EXPECT_EQ(BonusRules::Read(bonus, Now).Day, 5) << far;

        const Spinners wheel{.GlodDate = far.ToString(), .Normals = 3};
        EXPECT_FALSE(wheel.IsGloden(Now)) << far;
        EXPECT_LT(wheel.RestEnd(Now), Now) << far;
    }
    // These are the longest honest waits, a full day and a full GOLDEN_TIME, and they must still
    // be believed.
    const QString claimedNow = ToJson(BonusRules::Claimed({.Day = 4}, Now));
    EXPECT_FALSE(BonusRules::IsTime(BonusRules::Read(claimedNow, Now).Check, Now.AddHours(23)));
    const Spinners resting{.GlodDate = (Now + Spinners::GOLDEN_TIME).ToString(), .Normals = 3};
    EXPECT_TRUE(resting.IsGloden(Now));
}

/// Claimed and spun at `Now`, then read under a trusted clock set back: a mirror of the time server that ran ahead
/// and was set right.
TEST(TimedRecords, NothingIsDueAgainWhenTheClockStepsBack)
{
    const QString bonus = ToJson(BonusRules::Claimed({.Day = 2}, Now));
    Spinners wheel{.Normals = 2};
    // Normals goes from 2 to 3, which completes a pair of free spins and starts the rest.
    ASSERT_TRUE(wheel.Count(Normal, false, Now));
    // With the clock 23 hours back, the bonus check is 47 hours ahead, under the two days allowed,
    // and the wheel's rest ends 31 hours ahead, under its 32. Both are still believed, so nothing
    // becomes due early.
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        const DateTime earlier = Now - step;
        const BonusRules::BonusStore record = BonusRules::Read(bonus, earlier);
        EXPECT_FALSE(BonusRules::IsTime(record.Check, earlier)) << step / 1min;
        EXPECT_EQ(record.Check, QString("2025/03/04 14:37:10")) << step / 1min;
        EXPECT_EQ(record.Day, 3) << step / 1min;

        EXPECT_TRUE(wheel.IsGloden(earlier)) << step / 1min;
        EXPECT_EQ(wheel.RestEnd(earlier), Now + Spinners::GOLDEN_TIME) << step / 1min;
    }
}

TEST(BonusRules, TheTableRepeatsAndItsSecondWeekHasEightDays)
{
    // Days wrap after the table's 30, so 31 and 61 are position 1 while 60 stays at 30. A day
    // below the first also gives 1.
    for (const auto& [day, position] : {std::pair(-3, 1), {30, 30}, {31, 1}, {60, 30}, {61, 1}})
        EXPECT_EQ(BonusRules::CyclePosition(day, 30), position);
    // Both ends belong to the week, so 8 to 15 covers eight days.
    EXPECT_EQ(BonusRules::WeekOf(15), (BonusRules::Weeks{8, 15}));
    EXPECT_EQ(BonusRules::WeekOf(23), (BonusRules::Weeks{23, 30}));
}

TEST(WheelRecord, RestsAfterEverySecondFreeSpinAndNeverAfterABoughtOne)
{
    // Normals starts at 1. Two normal spins bring it to 3, the gold one between them counts in
    // Golds and Number but does not touch the pair, and the rest ends eight hours after Now, at
    // 22:37:10.
    Spinners record;
    EXPECT_EQ(record.FreeSpinsShown(false), 1);
    EXPECT_FALSE(record.Count(Normal, false, Now));
    EXPECT_FALSE(record.Count(Gold, false, Now));
    EXPECT_TRUE(record.Count(Normal, false, Now));
    EXPECT_EQ(ToJson(record), R"({"Number":3,"GlodDate":"2025/03/03 22:37:10","Normals":3,"Golds":1})");
    EXPECT_EQ(record.FreeSpinsShown(false), 2);

    // IsGloden is true while the wheel rests. The rest is given up slightly early: it holds five
    // seconds before its end and no longer at four.
    EXPECT_TRUE(record.IsGloden(Now + 8h - 5s));
    EXPECT_FALSE(record.IsGloden(Now + 8h - 4s));
    // This spin would be the first of a new pair, so without the premium flag it would start no
    // rest.
    EXPECT_TRUE(record.Count(Normal, true, Now + 8h)) << "a premium player rests after each";
}

TEST(WheelDisc, TheStopAnglePicksTheSector)
{
    // Twelve sectors are 30 degrees wide, and sector 0 is centred on angle 0. So 15.0 still
    // belongs to it, 15.1 is sector 1, and -15.1 wraps round to 11. 350 degrees is 10 short of a
    // full turn and lands on 0 again.
    for (const auto& [angle, sector] :
         {std::pair(14.9, 0), {15.0, 0}, {15.1, 1}, {45.0, 2}, {-15.1, 11}, {350.0, 0}, {-350.0, 0}})
        EXPECT_EQ((WheelDisc{.Sectors = 12, .Angle = angle}.GetAxisID()), sector) << angle;
}

TEST(WheelDisc, SlowsDownInTwoAndAHalfSecondsAndTicksAtEachSector)
{
    for (const bool spinRight : {true, false}) {
        WheelDisc disc{.Sectors = 8};
        disc.Push(spinRight, 0s);
        int frames = 0;
        // The push itself may already have raised a tick, so it is collected before the first
        // frame.
        int ticks = disc.TakeTick();
        for (; disc.Advance(1.0s / 60); ++frames)
            ticks += disc.TakeTick();
        // At 60 frames a second, 150 frames are two and a half seconds. The disc turns about 1250
        // degrees in that time, and sectors of 45 degrees make that nearly 28 ticks in either
        // direction.
        EXPECT_NEAR(frames, 150, 1);
        EXPECT_NEAR(ticks, 1250 / 45.0, 1.5);
    }
}

TEST(WinnerLadder, WalksItsStages)
{
    // The four expected numbers are Id, Current, Max and Reward. The first count only opens the
    // ladder, so Elapsed 4 means three steps, which fill stage 0. A normal reading shows that as 3
    // of 3; the other moves on to stage 1 at 0.
    struct Case {
        int Elapsed;
        bool IsNormal;
        std::array<qint64, 4> StageCurrentMaxReward;
    };
    // Stage lengths grow by one every second stage: 3 + 3 + 4 + 4 and so on to 13 + 13 makes 176
    // steps. After that a stage takes 14, so 20 more stages add 20 * 14 and lead to stage 42.
    constexpr int FirstTwentyTwoStages = 176;
    for (const Case& walk : {Case{0, true, {0, 0, 3, 0}},
                             {3, false, {0, 2, 3, 0}},
                             {4, true, {0, 3, 3, 1}},
                             {4, false, {1, 0, 3, 1}},
                             {5, true, {1, 1, 3, 1}},
                             {8, true, {2, 1, 4, 2}},
                             {FirstTwentyTwoStages + 1, true, {21, 13, 13, 22}},
                             {FirstTwentyTwoStages + 1 + 20 * 14, false, {42, 0, 14, 42}}}) {
        Winner position;
        position.Get(walk.Elapsed, walk.IsNormal);
        EXPECT_EQ((std::array<qint64, 4>{position.Id, position.Current, position.Max, position.Reward}),
                  walk.StageCurrentMaxReward)
            << walk.Elapsed;
    }
}

TEST(WinnerLadder, EveryThirdStageIsShortAndTheChestsRepeat)
{
    for (const auto& [stage, time] : {std::pair(0, 50min), {3, 20min}, {4, 50min}, {6, 20min}})
        EXPECT_EQ(Winner{.Id = stage}.MaxTime(), time);

    const GameWinnerData chests{std::vector<GameWinnerData::WinnerData>(5)};
    // With five chests, the index does not restart at 0 once they are used up: stage 5 gets chest
    // 2 and stage 8 chest 1.
    for (const auto& [stage, index] : {std::pair(4, 4), {5, 2}, {8, 1}})
        EXPECT_EQ(chests.GetIndex(stage), index);
    // A count too large for a 32-bit integer is refused instead of being cut down.
    EXPECT_FALSE(WinnerStore::Parse(R"({"Elapsed":9000000000000000})"));
}

using WheelStore = SandboxTest;

TEST_F(WheelStore, ARecordThatCannotBeReadRestsTheFreeWheelAndNoRecordStartsAfresh)
{
    EXPECT_FALSE(Spinners::Load().IsGloden(Now));
    // Wrong types, missing or null members, an unreadable date, a fraction and a negative count
    // are all refused. So is a Number at the largest 32-bit value, which one more spin would
    // overflow.
    for (const char* stored :
         {R"({"Number":"3","GlodDate":5,"Normals":"4","Golds":0})", R"({"GlodDate":"soon"})", "[]", "{}",
          R"({"Number":2,"Normals":3,"Golds":0})", R"({"Number":2,"GlodDate":null,"Normals":3,"Golds":0})",
          R"({"Number":2,"GlodDate":"","Normals":3.5,"Golds":0})",
          R"({"Number":2,"GlodDate":"","Normals":-3,"Golds":0})",
          R"({"Number":2147483647,"GlodDate":"","Normals":2,"Golds":0})"}) {
        Platform::Prefs::Set("Spinner", QString(stored));
        const Spinners record = Spinners::Load();
        EXPECT_TRUE(record.IsGloden(Now)) << stored;
        EXPECT_EQ(record.FreeSpinsShown(false), 2) << stored;
        // Load writes its replacement back. Otherwise every load would find the broken text again
        // and begin a new rest.
        EXPECT_EQ(Platform::Prefs::GetString("Spinner"), ToJson(record))
            << stored << ": kept, so the rest stays put";
    }
}

using RewardTables = SandboxTest;

TEST_F(RewardTables, FitTheirScreens)
{
    using Platform::Resources::Exists;
    using Platform::Resources::Table;

    const auto days = Table<DailyBonusScriptable>("daily_bonus");
    // The last day of the table must also close a week, or the final week would reach past the
    // data.
    EXPECT_EQ(BonusRules::WeekOf(days.Size()).End, days.Size());
    for (const auto& day : days.Bonus) {
        EXPECT_TRUE(day.Chest.isEmpty() || Exists(day.Chest));
        EXPECT_EQ(RewardLinesOf(day.Rewards).size(), std::ssize(day.Rewards)) << "a type is listed twice";
    }

    // The prize lists must match the drawn sectors exactly, since a stop angle is turned into a
    // sector number.
    constexpr size_t SectorsDrawn = 8;
    const auto wheels = Table<WheelPrizes>("wheels");
    EXPECT_EQ(wheels.Free.size(), SectorsDrawn);
    EXPECT_EQ(wheels.Golden.size(), SectorsDrawn);

    const auto ladder = Table<GameWinnerData>("winner_ladder");
    EXPECT_GE(ladder.WinnerList.size(), 2U);
    for (const auto& chest : ladder.WinnerList) {
        EXPECT_TRUE(Exists(chest.Icon));
        EXPECT_EQ(RewardLinesOf(chest.Key).size(), std::ssize(chest.Key)) << "a type is listed twice";
    }
}

} // namespace
