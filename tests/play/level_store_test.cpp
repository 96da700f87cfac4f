/*
 * Checks the campaign's progress record: how it is parsed and repaired, advanced, moved and
 * written back. The text holds the played level as its overall number, chapter and level, then the
 * same three for the highest level reached, then the length of the played chapter. The tests load
 * a record through one helper and compare the text that comes out.
 */
#include "play/campaign/level_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

LevelStore Campaign(const QString& stored = {})
{
    // Chapters of 10 and 12 levels make 22 in all, so 23,3,1 stands for a finished campaign. The
    // spaces around 12 must not matter.
    LevelStore store("LevelData", {"10", " 12 "});
    store.Parse(stored);
    return store;
}

TEST(LevelStore, AdvancesAndReportsOnlyAFirstChapterFinish)
{
    const struct {
        QString Before, After;
        // True only when the highest mark itself crosses the end of a chapter. From 10,1,10 with
        // the highest at 15, the played level moves to 11,2,1 and nothing is reported.
        bool Finished;
    } cases[] = {
        {"1,1,1,1,1,1", "2,1,2,2,1,2,10", false},
        {"10,1,10,10,1,10", "11,2,1,11,2,1,12", true},
        {"10,1,10,15,2,5", "11,2,1,15,2,5,12", false},
        {"22,2,12,22,2,12", "23,3,1,23,3,1,-1", true},
        // The played level one behind the highest reached: a replay, which moves no mark and finishes nothing.
        {"4,1,4,5,1,5", "5,1,5,5,1,5,10", false},
        {"10,1,10,11,2,1", "11,2,1,11,2,1,12", false},
        {"21,2,11,22,2,12", "22,2,12,22,2,12,12", false},
        {"22,2,12,23,3,1", "23,3,1,23,3,1,-1", false},
    };
    for (const auto& each : cases) {
        LevelStore store = Campaign(each.Before);
        EXPECT_EQ(store.Advance(), each.Finished) << each.Before.toStdString();
        EXPECT_EQ(store.Format(), each.After);
    }
}

TEST(LevelStore, TakesAWholeRecordOrNoneAndEndsOnALevelThatExists)
{
    // The first six fields must all be numbers, or the record starts anew; what follows them is
    // ignored and worked out again. Overall number and chapter are made to agree: 15,2,99 becomes
    // 15,2,5, as level 15 is the fifth after the 10 of chapter one. Marks past the end fall back
    // to 22,2,12, and the played level is never left ahead of the highest.
    const std::pair<QString, QString> cases[] = {
        {"0,0,0,0,-4,0,99", "1,1,1,1,1,1,10"},
        {"-5,1,3,7,1,7,10", "1,1,1,7,1,7,10"},
        {"7,1,7,7,1,7,x,y", "7,1,7,7,1,7,10"},
        {"5,1,5", "1,1,1,1,1,1,10"},
        {"5,x,5,5,1,5", "1,1,1,1,1,1,10"},
        {"5,1,5,5,1,5e2", "1,1,1,1,1,1,10"},
        {"23,3,1,23,3,1,-1", "23,3,1,23,3,1,12"},
        {"3,1,3,15,2,5", "3,1,3,15,2,5,10"},
        {"50,9,1,50,9,1", "22,2,12,22,2,12,12"},
        {"99999,99,99,99999,99,99,99", "22,2,12,22,2,12,12"},
        {"9223372036854775807,2,3,99999999999999999999,2,3", "13,2,3,13,2,3,12"},
        {"23,3,2,23,3,1", "22,2,12,23,3,1,12"},
        {"15,2,99,15,2,99", "15,2,5,15,2,5,12"},
        {"3,1,9,5,1,5", "3,1,3,5,1,5,10"},
        {"7,1,7,4,1,4", "4,1,4,4,1,4,10"},
        {"20,3,6,108,5,3,10", "20,2,10,22,2,12,12"},
    };
    for (const auto& [stored, read] : cases) {
        LevelStore store = Campaign(stored);
        EXPECT_EQ(store.Format(), read) << stored.toStdString();
        // Chapter 3 does not exist, and its first level is accepted solely as the mark of a
        // finished campaign.
        EXPECT_TRUE(store.HasChapter(store.Chapter) || (store.Chapter == 3 && store.Level == 1));
    }
    EXPECT_TRUE(Campaign("23,3,1,23,3,1").CompletedLevels());
    // In the finished state the length comes from chapter 2, the last one there is.
    EXPECT_EQ(Campaign("23,3,1,23,3,1").PreviousLevelsInChapter(), 12);
}

TEST(LevelStore, IsSoundOnlyWithTheSevenNumbersThatItWrites)
{
    // Stricter than Parse: six numbers can be loaded but are not sound, and a trailing comma
    // already counts as an eighth field. The last number may be -1, but not 0.
    const std::pair<QString, bool> cases[] = {
        {"2,1,2,2,1,2,10", true},
        {"23,3,1,23,3,1,-1", true},
        {"23,3,1,23,3,1,12", true},
        {"2,1,2,2,1,2", false},
        {"2,1,2,2,1,2,10,", false},
        {"2,1,2,2,1,2,10,10", false},
        {"2,1,2,2,1,2,x", false},
        {"2,1,2,2,1,2,0", false},
        {"2,1,2,0,1,2,10", false},
        {QString("1,").repeated(199) + "1", false},
        {"", false},
    };
    for (const auto& [text, isSound] : cases)
        EXPECT_EQ(LevelStore::IsSound(text), isSound) << text.left(40).toStdString();
    // What it writes, it takes as sound.
    EXPECT_TRUE(LevelStore::IsSound(Campaign("22,2,12,22,2,12").Format()));
    // Advancing from the last level writes -1 as the chapter length, and that text must pass as
    // well.
    LevelStore store = Campaign("22,2,12,22,2,12");
    store.Advance();
    EXPECT_TRUE(LevelStore::IsSound(store.Format()));
}

TEST(LevelStore, MovesOnlyToALevelThatExists)
{
    LevelStore store = Campaign("23,3,1,23,3,1");
    // Level 23 is the current mark, yet it cannot be a destination because the chapters end at 22.
    // A refused move changes nothing.
    EXPECT_FALSE(store.MoveTo(23));
    EXPECT_FALSE(store.MoveTo(0));
    EXPECT_EQ(store.Current, 23);
    EXPECT_TRUE(store.MoveTo(15));
    // A move sets the highest mark too, even downwards: from 23 both marks drop to 15.
    EXPECT_EQ(store.Format(), "15,2,5,15,2,5,12");
    EXPECT_TRUE(store.MoveTo(10));
    EXPECT_EQ(store.Format(), "10,1,10,10,1,10,10");
}

} // namespace
