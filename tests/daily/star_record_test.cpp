/*
 * Follows StarRecord from its stored text to the decisions taken from it. The text starts with the
 * star count up to which chests are paid, followed by the days' states.
 */
#include "daily/calendar/star_record.h"

namespace {

using namespace NewGame::DailyGame::DailyGame;

// Days beyond the solved ones are left for Parse to fill: Month(30, 2, 6) reads "2,1,1,1,1,1,1"
// and gets 24 more days of -1.
StarRecord Month(int days, int paid, int solved)
{
    return StarRecord::Parse(QString::number(paid) + QString(",1").repeated(solved), days);
}

TEST(StarRecord, ReadsWhateverIsStoredAsAWholeMonth)
{
    // For a month of three days, a short text is padded with -1 and a long one cut, but one
    // unreadable item discards everything, the paid mark included.
    const std::pair<QString, QString> cases[] = {
        {"2,-1,0,1", "2,-1,0,1"},   {"", "-10,-1,-1,-1"}, {"2,1,x,1", "-10,-1,-1,-1"},
        {"2,1,,1", "-10,-1,-1,-1"}, {"7,1", "7,1,-1,-1"}, {"2,0,0,0,1", "2,0,0,0"},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(StarRecord::Parse(stored, 3).ToText(), read) << stored.toStdString();
}

TEST(StarRecord, AsksForUnlockingOnlyOnLockedDaysOtherThanToday)
{
    // The second argument is today: day 1 holds -1 and is locked unless it is today itself.
    const StarRecord record = StarRecord::Parse("-10,-1,0,1", 3);
    EXPECT_EQ(record.Request(1, -1), DailyPlay::Lock);
    EXPECT_EQ(record.Request(1, 1), DailyPlay::Play);
    EXPECT_EQ(record.Request(2, 3), DailyPlay::Play);
    EXPECT_EQ(record.Request(3, 3), DailyPlay::Victory);
}

TEST(StarRecord, SpacesTheChestsByTheLengthOfTheMonth)
{
    EXPECT_THAT(Month(29, -10, 0).StarsMonth(), testing::ElementsAre(2, 7, 14, 21, 29));
    EXPECT_THAT(Month(30, -10, 0).StarsMonth(), testing::ElementsAre(2, 7, 14, 22, 30));
    EXPECT_THAT(Month(31, -10, 0).StarsMonth(), testing::ElementsAre(2, 7, 15, 23, 31));
}

TEST(StarRecord, OwesOnlyTheHighestChestReachedAndOnlyOnce)
{
    // In 30 days the chests stand at 2, 7, 14, 22 and 30. With 2 paid and 14 solved, both 7 and 14
    // are reached, yet index 2 alone is due, and confirming it settles index 1 as well.
    const struct {
        int Paid;
        int Solved;
        std::optional<int> Due;
    } cases[] = {{-10, 0, {}}, {-10, 1, {}}, {-10, 2, 0}, {2, 6, {}},
                 {7, 14, 2},   {2, 14, 2},   {14, 23, 3}, {22, 30, 4}};

    for (const auto& [paid, solved, due] : cases) {
        StarRecord record = Month(30, paid, solved);
        EXPECT_EQ(record.DueChest(), due) << solved << " stars, paid up to " << paid;
        if (due)
            record.ConfirmChest(*due);
        EXPECT_FALSE(record.DueChest());
    }
}

} // namespace
