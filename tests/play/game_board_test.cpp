/*
 * Plays the daily puzzle and the word guess on a board scene, with the game's ports replaced by
 * small recording fakes. The fixture installs the calendar and bank fakes and sets the daily mode;
 * a test then changes the replies or stores a round, and calls Open last, because the board is
 * built from what it finds at that moment. Input goes in through the typist, the finger or the
 * board's own methods. Results are read from the fakes' counters, the stored record and the
 * board's state, mostly after a wait that gives the board time to react.
 */
#include "core/events/game_events.h"
#include "core/hub/game_center.h"
#include "core/utility/language.h"
#include "driver/sight.h"
#include "driver/typist.h"
#include "platform/device/port.h"
#include "play/board/game_board.h"
#include "play/hints/hints.h"
#include "play/ports/calendar_port.h"
#include "play/ports/piggy_bank_port.h"
#include "play/ports/word_guess_port.h"
#include "play/store/game_store.h"
#include "support/sandbox_test.h"

namespace {

using NewGame::DailyGame::GameMode;
using testing::ElementsAre;

// The clue is the same for all questions, so the replies alone set them apart. An empty list makes
// a puzzle without questions.
BuildCrossLevel Puzzle(const QStringList& replies)
{
    BuildCrossLevel puzzle;
    for (const QString& reply : replies)
        puzzle.Question.push_back({"clue", "", reply});
    return puzzle;
}

struct Calendar : CalendarPort {
    BuildCrossLevel PuzzleContent() const override { return Puzzle(Replies); }
    int CalendarLevel() const override { return 40; }
    // True on the first call alone. Victories goes on counting, so a test can tell a repeated win
    // from the one that is paid.
    bool PuzzleVictory() override { return ++Victories == 1; }

    QStringList Replies{"اب", "نان"};
    int Victories = 0;
};

struct Bank : PiggyBankPort {
    void Add() override { ++Wins; }

    int Wins = 0;
};

struct WordGuess : WordGuessPort {
    // Six questions share one answer, so the same word is right in whichever row the player has
    // reached.
    BuildCrossLevel PuzzleContent() const override { return Puzzle(QStringList(6, "کتاب")); }
    int CalendarLevel() const override { return 40; }
    int GameId() const override { return 57; }
    void DisplaySubmit(bool show) override { CanSubmit = show; }
    // Words and keys go into one list, which lets a test check the order of the replay as well as
    // its content.
    void WritePassword(BlockLetter*, const QString& word, bool) override { Replayed << word; }
    void FilledKeys(const QString& keys) override { Replayed << keys; }

    bool CanSubmit = false;
    QStringList Replayed;
};

class GameBoardTest : public SandboxTest {
protected:
    GameBoardTest()
    {
        Game::Utility::SetPersian();
        GameCenter::GameMode = GameMode::DailyGame;
    }

    /// Opens today's word guess (day 40) over a stored round of the day `storedDay`: one guess and one marked key.
    const WordGuess& OpenWordGuessOver(int storedDay)
    {
        // The port and the mode must be in place before Open builds the scene.
        auto& guess = Port<WordGuessPort>::Install<WordGuess>();
        GameCenter::GameMode = GameMode::DailyPassword;
        // The key ends in the 57 that GameId returns. The stored "Level" is a day: 40 equals
        // CalendarLevel and is replayed, 39 is not.
        GameCenter::Store::SaveGame(
            "DailyPassword57",
            QString(R"({"ID":123456,"Level":%1,"Keys":"","Rows":[{"Word":"مادر","Coin":false,"Erase":false}],)"
                    R"("FilledKeys":"ژ","Box":-1})")
                .arg(storedDay));
        Open();
        return guess;
    }

    QQuickItem* Open()
    {
        QQuickItem* scene = Show("Scene { GameBoardView {} GameEffectView {} }");
        Wait(1s);
        return scene;
    }

    Calendar& TheCalendar = Port<CalendarPort>::Install<Calendar>();
    Bank& TheBank = Port<PiggyBankPort>::Install<Bank>();
    Typist Fingers{Box, Finger};
};

TEST_F(GameBoardTest, AFirstWinIsPaidEvenWhenThePlayerLeavesAtOnce)
{
    // PuzzleVictory returns true in the first play and false in the second, so Victories goes from
    // 1 to 2 while Wins stays at 1.
    for (int play = 1; play <= 2; ++play) {
        QQuickItem* scene = Open();
        Fingers.Solve();
        // Nothing waits between the solution and the end of the scene, so the win has to be booked
        // by then and not after some closing animation.
        Destroy(scene);
        EXPECT_EQ(TheCalendar.Victories, play);
        EXPECT_EQ(TheBank.Wins, 1);
        EXPECT_FALSE(GameCenter::Store::ExistStore("DailyGameLevel"));
    }
}

TEST_F(GameBoardTest, APuzzleWithoutAnswersFailsInsteadOfBeingWon)
{
    // The first list has no question at all. The second has a real answer beside a blank one,
    // which is enough to fail the whole board.
    for (const QStringList& replies : {QStringList(), QStringList{"اب", " "}}) {
        TheCalendar.Replies = replies;
        QQuickItem* scene = Open();
        // Typing, moving on and asking for hints must all be harmless on a board that has failed,
        // and must not turn it into a win.
        GameBoard::Core->TypingKeys("ا");
        GameBoard::Core->Backspace();
        GameBoard::Core->NextQuestion();
        Hints::Core->LetterInit();
        Hints::Core->EraseInit();
        Hints::Core->Word();
        EXPECT_TRUE(Sight(Box.Window()).TapPoint("board.failure.menu"));
        EXPECT_EQ(TheCalendar.Victories, 0);
        Destroy(scene);
    }
}

TEST_F(GameBoardTest, ARecordWithEveryRowSolvedWinsByItself)
{
    // Level 40 is the calendar's day and both words equal the replies, so the resumed round is
    // already complete and no key is typed.
    GameCenter::Store::SaveGame("DailyGameLevel",
                                R"({"ID":123456,"Level":40,"Keys":"","Rows":[)"
                                R"({"Word":"اب","Coin":false,"Erase":false},)"
                                R"({"Word":"نان","Coin":false,"Erase":false}],"FilledKeys":"","Box":-1})");
    Open();
    EXPECT_EQ(TheCalendar.Victories, 1);
}

TEST_F(GameBoardTest, EachCoinOfAResumedRingRowIsPaidOnce)
{
    TheCalendar.Replies = {"پرستار", "نان"};
    // The answer has six letters and the first is already open, which leaves five coins to earn.
    GameCenter::Store::SaveGame("DailyGameLevel",
                                R"({"ID":123456,"Level":40,"Keys":"","Rows":[)"
                                R"({"Word":"پ-----","Coin":true,"Erase":false}],"FilledKeys":"","Box":-1})");
    QQuickItem* scene = Open();
    // Four of these five letters are right and the last is wrong; the single letter typed next
    // completes the row. The row still yields five coins in all, none of them for the stored
    // letter.
    Fingers.Type("رستاب");
    Fingers.Type("ر");
    Wait(900ms);
    Destroy(scene);
    // Waiting on after the scene is gone would bring out a coin that is paid late or twice.
    Wait(3s);
    EXPECT_EQ(GameCenter::Coins.Get(), GameCenter::default_coins + 5);
}

TEST_F(GameBoardTest, TooFewRowsForRingsKeepTheRingsAndEverySelectionKeepsTheRowHeight)
{
    // The fixture's puzzle has two rows, too few to carry rings, so the player's four must not be
    // spent on it.
    GameCenter::Rings = 4;
    Open();
    Wait(2s);
    ASSERT_TRUE(GameBoard::Core->BoardLoaded());
    EXPECT_EQ(GameCenter::Rings.Get(), 4);
    EXPECT_FALSE(GameBoard::Core->Rows().front()->Ring);

    const double rowHeight = GameBoard::Core->CellFloat();
    // Three steps over two rows also cover the step beyond the last row.
    for (int selection = 0; selection < 3; ++selection)
        GameBoard::Core->NextQuestion();
    EXPECT_EQ(GameBoard::Core->CellFloat(), rowHeight);
}

TEST_F(GameBoardTest, AForgottenPauseIsLifted)
{
    Open();
    GameBoard::Core->ClickPause = true;
    // The pause still holds after 4 seconds and has ended by the sixth, although nothing here
    // resets ClickPause.
    Wait(4s);
    EXPECT_FALSE(GameBoard::Core->AcceptsInput());
    Wait(2s);
    EXPECT_TRUE(GameBoard::Core->AcceptsInput());
}

TEST_F(GameBoardTest, AnOfferReplacedByAnotherDialogIsDeclined)
{
    Show("Scene { z: 100; MessageManagerView {} }");
    Open();
    // Nobody answers this offer. The dialog opened next has to complete the pending task with
    // false, or its caller would go on waiting.
    const Task<bool> offer = Hints::Core->TakeRings();
    GameBoard::Core->NoInternetForAssets("Offline");
    EXPECT_FALSE(Await(offer));
}

TEST_F(GameBoardTest, TheEighthWrongRowIsReportedOnceAMinute)
{
    Open();
    int reports = 0;
    Game::Events::GameEvents::SendEventCallback = [&](const QString&, const QString& name) {
        reports += name == "WRONG_TYPING";
    };
    const auto reportsAfter = [&](int wrongRows) {
        // The word is the first reply spelt backwards, so every two letters fill the two-cell row
        // with a wrong answer.
        Fingers.Type(QString("با").repeated(wrongRows));
        Wait(300ms);
        return reports;
    };
    // The results are running totals: seven wrong rows give 0, the eighth gives 1, and the ninth,
    // within the same minute, leaves it at 1.
    EXPECT_EQ(reportsAfter(7), 0);
    EXPECT_EQ(reportsAfter(1), 1);
    EXPECT_EQ(reportsAfter(1), 1);
}

TEST_F(GameBoardTest, AWordGuessIsReplayedAndWaitsForItsSubmitButton)
{
    const WordGuess& guess = OpenWordGuessOver(40);
    EXPECT_THAT(guess.Replayed, ElementsAre("مادر", "ژ"));
    // The stored guess takes row 0, so play goes on in row 1.
    EXPECT_EQ(GameBoard::Core->QuestionId(), 1);

    Fingers.Type("کتاب");
    Wait(1s);
    // The word is the right answer, yet the row stays incomplete until it is submitted. Taking one
    // letter away withdraws the button again.
    EXPECT_TRUE(guess.CanSubmit);
    EXPECT_FALSE(GameBoard::Core->Select()->Completion);
    Finger.Tap("key.backspace");
    EXPECT_FALSE(guess.CanSubmit);
    EXPECT_EQ(GameBoard::Core->Select()->Typed(), "کتا");
}

TEST_F(GameBoardTest, AWordGuessOfAnotherDayMarksNoKeysYetItsRecordKeepsThem)
{
    const WordGuess& guess = OpenWordGuessOver(39);
    // The record is a day old, so none of it reaches the port, while the store still holds its ID
    // and marked keys.
    EXPECT_THAT(guess.Replayed, testing::IsEmpty());
    EXPECT_EQ(GameStore::Core->Store().ID, 123456);
    EXPECT_EQ(GameStore::Core->Store().FilledKeys, "ژ");
}

} // namespace
