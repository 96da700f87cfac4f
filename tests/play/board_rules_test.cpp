/*
 * Checks the rules of the board as plain functions, without a scene: how typed answers are
 * normalised and judged, which letters may be given as a hint, how a stored level is resumed and
 * how rows are sized and scrolled. In the row lists, true marks a solved row and false an open
 * one.
 */
#include "play/board/board_layout.h"
#include "play/content/answers.h"
#include "play/content/equal_letter.h"
#include "play/store/content_store.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(Answers, AreNormalisedOnlyAsFarAsTheKeyboardNeeds)
{
    // The alef loses its madda, the hamza form becomes a plain yeh and the space goes.
    EXPECT_EQ(NormaliseReply("آب پائیز"), "ابپاییز");
    // Arabic yeh and kaf, the zero-width non-joiner and Latin letters pass through untouched.
    EXPECT_EQ(NormaliseReply("\u064A\u0643\u200CaB"), "\u064A\u0643\u200CaB");
    // Case does not matter, and a picture or video word wins over "sound" even when it comes
    // later.
    EXPECT_EQ(AssetTypeOf("Sound_of_a_PIC"), AssetType::PHOTO);
    EXPECT_EQ(AssetTypeOf("sound_video"), AssetType::VIDEO);
    EXPECT_EQ(AssetTypeOf(""), AssetType::NONE);
}

TEST(Answers, AreHalfRightFromFourFifthsOfTheirHead)
{
    // The head is four fifths of the length, rounded down: 4 of 5 or 6 letters, 5 of 7 and 8 of
    // 11. So ABCDxx is half right for six letters, but ABCDxFG misses the fifth of seven. Four
    // letters are too few for this, so ABCx is wrong although its first three match.
    const std::tuple<QString, QString, Verdict> cases[] = {
        {"ABCD", "ABCD", Verdict::Right},
        {"ABCx", "ABCD", Verdict::Wrong},
        {"ABCDx", "ABCDE", Verdict::Half},
        {"ABCxE", "ABCDE", Verdict::Wrong},
        {"ABCDxx", "ABCDEF", Verdict::Half},
        {"ABCDxFG", "ABCDEFG", Verdict::Wrong},
        {"ABCDEFGHxxx", "ABCDEFGHIJK", Verdict::Half},
    };
    for (const auto& [typed, answer, verdict] : cases)
        EXPECT_EQ(Judge(typed, answer), verdict) << typed.toStdString();
}

TEST(EqualLetters, SpareHeadsSolvedRowsAndRepeatedLetters)
{
    EqualPick pick{{"STONE", "SEATS", "NOTE", "XXNOE", "ONSET"}, {true, false, false, false, true}};
    // Each entry gives the column in the first reply, the letter, then the row and column where it
    // recurs. T is at 1 in STONE and at 3 in row 1, SEATS. S points to column 4 there, since
    // column 0 is the head. The solved row 4 yields nothing.
    EXPECT_THAT(EqualCandidates(pick), ElementsAre(EqualLetter{1, u'T', 1, 3}, EqualLetter{0, u'S', 1, 4},
                                                   EqualLetter{3, u'N', 3, 2}, EqualLetter{2, u'O', 3, 3}));
    pick.Best = true;
    // With Best set, each open row supplies one letter.
    EXPECT_THAT(EqualCandidates(pick),
                ElementsAre(EqualLetter{1, u'T', 1, 3}, EqualLetter{2, u'O', 2, 1}, EqualLetter{3, u'N', 3, 2}));
}

TEST(EqualLetters, AreCountedByTheRowsStillOpen)
{
    const QStringList replies{"STONE", "SEATS", "XXNOE", "ONSET"};
    const std::vector threeOpen{true, false, false, false};
    const std::vector twoOpen{true, false, false, true};
    const std::pair<EqualPick, int> cases[] = {
        {{replies, threeOpen, 0, false}, 1},      {{replies, threeOpen, 0, true}, 1},
        {{replies, twoOpen, 0, false}, 0},        {{replies, twoOpen, 0, true}, 2},
        {{replies, threeOpen, 0, true, true}, 0},
    };
    Platform::Random::Engine engine;
    for (const auto& [pick, count] : cases)
        EXPECT_THAT(PickEqual(pick, engine), SizeIs(count));
}

TEST(LevelRecord, IsResumedOnlyAsFarAsItFitsTheLevel)
{
    // Resumes against level 7 with words of 3, 2 and 2 letters. An empty string stands for no
    // record.
    const auto resume = [](const QString& text) {
        const std::optional record = ResumeRecord(FromJson<ContentStore>(text).value(), 7, {"ABC", "DE", "FG"});
        return record ? ToJson(*record) : QString();
    };
    EXPECT_EQ(resume(R"({"ID":5,"Level":7})"), "");
    EXPECT_EQ(resume(R"({"ID":0,"Level":7,"Rows":[{}]})"), "");
    EXPECT_EQ(resume(R"({"ID":5,"Level":6,"Rows":[{}]})"), "");
    // "A-" has two letters where the first word has three, so it is emptied while its coin flag
    // stays. "-E" fits and is kept, the absent third row is added, and a Box of 3 lies outside
    // rows 0 to 2 and becomes -1.
    EXPECT_EQ(resume(R"({"ID":5,"Level":7,"Keys":"x","Rows":[{"Word":"A-","Coin":true},{"Word":"-E"}],"Box":3})"),
              R"({"ID":5,"Level":7,"Keys":"","Rows":[{"Word":"","Coin":true,"Erase":false},)"
              R"({"Word":"-E","Coin":false,"Erase":false},{"Word":"","Coin":false,"Erase":false}],)"
              R"("FilledKeys":"","Box":-1})");
}

TEST(BoardLayout, WrapsRoundToTheNearestOpenRow)
{
    using BoardLayout::NextOpenRow;
    // Going forward from row 2 wraps to row 0, which is solved, and on to row 1.
    EXPECT_EQ(NextOpenRow({true, false, false}, 2, 1), 1);
    EXPECT_EQ(NextOpenRow({false, false, true}, 0, -1), 1);
    // The only open row is the starting one, so the search comes back to it.
    EXPECT_EQ(NextOpenRow({true, false, true}, 1, -1), 1);
    EXPECT_EQ(NextOpenRow({true, true}, 1, 1), 0);
}

TEST(BoardLayout, AWordGuessGrowsOnATallScreenButNeverOffIt)
{
    using BoardLayout::WordGuessCellSize;
    EXPECT_GT(WordGuessCellSize(5, 1850), WordGuessCellSize(5, 1050));
    for (const double height : {1050, 1600, 1850}) {
        for (int length = 4; length <= 16; ++length) {
            EXPECT_LE(length * WordGuessCellSize(length, height), 1300);
            EXPECT_LE(6 * (WordGuessCellSize(length, height) + BoardLayout::RowGap), height);
        }
    }
}

TEST(BoardLayout, EveryRowOfACrosswordStandsInTheViewAtOnce)
{
    using BoardLayout::CellSizeToFit;
    // The view of a level at 16:9 and at 21:9.
    for (const double height : {1245, 1950}) {
        for (int rows = 1; rows <= 10; ++rows) {
            for (int length = 3; length <= 16; ++length) {
                const double cell = CellSizeToFit(length, rows, height);
                EXPECT_LE(rows * (cell + BoardLayout::RowGap), height) << rows << " rows of " << length;
                EXPECT_LE(cell, BoardLayout::CellSize(length));
            }
        }
    }
    EXPECT_EQ(CellSizeToFit(6, 5, 1245), BoardLayout::CellSize(6)) << "A board that fits keeps its size";
    EXPECT_EQ(CellSizeToFit(6, 6, 1950), BoardLayout::CellSize(6));
    // 400 over 8 rows would leave 50 for each, gap included. The size stops at its lower limit
    // instead, so the height bound above does not hold here.
    EXPECT_EQ(CellSizeToFit(8, 8, 400), BoardLayout::CellSize(99)) << "A squat view scrolls its smallest cells";
}

TEST(BoardLayout, ScrollsOnlyToARowThatIsCutOff)
{
    using BoardLayout::ScrollTarget;
    // Row 4 spans 800 to 1000 and ends exactly at the lower edge, so nothing moves. Row 5 begins
    // at 1000 and is out of view.
    EXPECT_EQ(ScrollTarget({.Offset = 0, .Height = 1000, .RowHeight = 200, .Length = 6}, 4), std::nullopt);
    EXPECT_EQ(ScrollTarget({.Offset = 0, .Height = 1000, .RowHeight = 200, .Length = 6}, 5), 800);
    // Row 2 begins at 400, above the offset of 450, so the view moves up to its top.
    EXPECT_EQ(ScrollTarget({.Offset = 450, .Height = 1000, .RowHeight = 200, .Length = 5}, 2), 400);
}

} // namespace
