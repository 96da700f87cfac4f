/*
 * Runs the flying letters, hint icons, rings and the chest on bare items and checks how long each
 * sequence takes and what it leaves behind. Cells made by the fixture report through callbacks
 * into two shared counters, one for hidden letters and one for landings, so a test can see the
 * state in mid-flight and after the end.
 */
#include "play/effects/game_effect.h"
#include "support/sandbox_test.h"

namespace {

class GameEffectTest : public SandboxTest {
protected:
    EffectCell Cell(int x, int y)
    {
        // Hiding a letter adds one and showing it takes one off, so HiddenLetters is back at 0
        // when every hidden letter has been shown again.
        return {Show(QString("Item { x: %1; y: %2; width: 120; height: 120 }").arg(x).arg(y)),
                [this](bool shown) { HiddenLetters += shown ? -1 : 1; }, [this] { ++Landings; }};
    }

    double SecondsOf(const Task<>& sequence)
    {
        // The sequence is already under way when it is passed in, so a wait between its start and
        // this call would shorten the result.
        const Seconds start = Platform::FrameClock::GameTime();
        Await(sequence);
        return (Platform::FrameClock::GameTime() - start).count();
    }

    GameEffect* Effects = Show<GameEffect>("GameEffectView {}");
    int HiddenLetters = 0;
    int Landings = 0;
};

TEST_F(GameEffectTest, WithNothingToFlyASequenceEndsAtOnce)
{
    // Without targets no landing could ever release the lock, so an empty list must not take it.
    Effects->EqualBlocks({});
    Effects->EqualHints({}, "art/currency/blast", {});
    EXPECT_TRUE(Effects->EqualBlockFinish());
    EXPECT_TRUE(Effects->EqualHintsFinish());
    EXPECT_FALSE(Effects->ScreenLocked());
}

TEST_F(GameEffectTest, SharedLettersLockTheScreenUntilTheyHaveLanded)
{
    const EffectCell source = Cell(100, 500);
    // Both letters leave from the same item. The lock and the two hidden letters are in place as
    // soon as the call returns, before anything awaits the task.
    const Task<> flights =
        Effects->EqualBlocks({{source.Item, "A", Cell(300, 900)}, {source.Item, "B", Cell(0, 0)}});
    EXPECT_TRUE(Effects->ScreenLocked());
    EXPECT_EQ(HiddenLetters, 2);

    EXPECT_NEAR(SecondsOf(flights), 1.695, 0.06);
    EXPECT_TRUE(Effects->EqualBlockFinish());
    EXPECT_FALSE(Effects->ScreenLocked());
    EXPECT_EQ(HiddenLetters, 0);
    EXPECT_EQ(Landings, 2);
}

TEST_F(GameEffectTest, HintIconsFinishAfterDissolvingAndRingsOnLanding)
{
    const std::vector cells{Cell(100, 500), Cell(300, 900)};
    EXPECT_NEAR(SecondsOf(Effects->EqualHints(cells, "art/currency/blast", {})), 1.3, 0.06);
    EXPECT_EQ(HiddenLetters, 0);
    EXPECT_NEAR(SecondsOf(Effects->EqualHints(cells, "art/currency/ring", {}, 50ms, {}, true)), 1.93, 0.06);
    // With rings the task ends at about 1.93 seconds while letters are still hidden; the rest
    // settles within the next half second.
    EXPECT_GT(HiddenLetters, 0);

    Wait(500ms);
    // Two cells in each of the two sequences make four landings, and no flying item may remain
    // under the parent.
    EXPECT_EQ(Landings, 4);
    EXPECT_THAT(Effects->BlockParent()->childItems(), testing::IsEmpty());
}

TEST_F(GameEffectTest, ACellThatDiesInMidFlightLeavesNothingLocked)
{
    const EffectCell cell = Cell(100, 500);
    const Task<> flights = Effects->EqualHints({cell}, "art/currency/ring", {}, {}, {}, true);
    // The target goes away during its flight. The task must still complete and unlock the screen,
    // without calling the landing of a cell that no longer exists.
    delete cell.Item;
    Await(flights);
    EXPECT_FALSE(Effects->ScreenLocked());
    EXPECT_EQ(Landings, 0);
}

TEST_F(GameEffectTest, TheChestTakesThePlaceOfItsMarkerUntilItHasSettled)
{
    const EffectCell marker = Cell(100, 500);
    EXPECT_NEAR(SecondsOf(Effects->PickChest(marker.Item)), 1.35, 0.04);
    // The task ends before the chest has settled: the marker is still hidden here and comes back,
    // in place of the chest, within 350 ms.
    EXPECT_TRUE(Effects->ChestMove());
    EXPECT_FALSE(marker.Item->isVisible());
    Wait(350ms);
    EXPECT_TRUE(marker.Item->isVisible());
    EXPECT_FALSE(Effects->ChestBox()->isVisible());
}

} // namespace
