/*
 * Runs tweens, flights, shakes and coin pools on real scene items and checks both their timing and
 * where they end. The fixture supplies an item to move and a rotated goal, and measures a task by
 * the game clock around its await. A task may complete before its object has come to rest, so
 * several tests wait on after it before they compare positions.
 */
#include "support/sandbox_test.h"
#include "ui/effects/do_move.h"
#include "ui/tweens/coins_manager.h"
#include "ui/tweens/effect_manager.h"
#include "ui/tweens/move_event.h"

namespace {

using Game::Effects::MovingNow;

class MotionTest : public SandboxTest {
protected:
    // Reads game time before and after the await, so a task that is already running is measured
    // only from this call on.
    template <typename T>
    double SecondsOf(const Task<T>& task)
    {
        const Seconds start = Platform::FrameClock::GameTime();
        Await(task);
        return (Platform::FrameClock::GameTime() - start).count();
    }

    QQuickItem* Mover = Show("Item { width: 100; height: 100 }");
    QQuickItem* Goal = Show("Item { x: 950; y: 1950; width: 100; height: 100; rotation: 350 }");
};

TEST_F(MotionTest, AValueTweenReportsItsStepsAndThenItsEnd)
{
    std::vector<std::pair<int, bool>> reports;
    // The curve scales the distance and may overshoot: from 10 to 20, a value of 2 gives 10 + 10 *
    // 2 = 30, and the closing 1 gives 20. The end value arrives twice, first as a step and then
    // with done set.
    const MovingNow moving{.Duration = 50ms, .AdvanceCurve = {{0, 0}, {0.3, 2}, {0.9, 2}, {1, 1}}};
    Await(moving.ChangeValue(Mover, 10, 20, [&](int value, bool done) { reports.emplace_back(value, done); }));
    EXPECT_EQ(reports, (decltype(reports){{30, false}, {30, false}, {20, false}, {20, true}}));
}

TEST_F(MotionTest, ALoopRunsTwentyLegsAndReportsTheEndValue)
{
    float last = 0;
    const auto keep = [&last](QVector3D value, bool) { last = value.x(); };
    const Task<> loop = MovingNow{.Duration = 0.1s}.ChangeValueLoop(Mover, {}, {1, 0, 0}, keep);
    // Two legs of 0.1 s have run by now, out and back, which brings the value near 0 again.
    Wait(200ms);
    EXPECT_NEAR(last, 0, 0.35);
    // Twenty legs take 2 s, of which 0.2 s has passed.
    EXPECT_NEAR(SecondsOf(loop), 1.8, 0.04);
    // An even number of legs would leave the value at its start, so the last report has to give
    // the end value itself.
    EXPECT_EQ(last, 1);
}

TEST_F(MotionTest, ASplitMoveEndsWithItsVerticalAxis)
{
    const MovingNow moving{.Duration = 1s, .PauseDuration = 0.25s, .Curve = {2, 4}};
    // The task is over at 0.5 s, when y has arrived but x has not. A caller that needs the object
    // in place must wait longer than the task.
    EXPECT_NEAR(SecondsOf(moving.MovingAnObjectNoLocal(Mover, {}, {400, 800}, 2)), 0.5, 0.04);
    EXPECT_EQ(CentreOf(Mover).y(), 800);
    EXPECT_LT(CentreOf(Mover).x(), 400);
    Wait(1s);
    EXPECT_EQ(CentreOf(Mover), QPointF(400, 800));
}

TEST_F(MotionTest, ShakesLeaveNothingBehind)
{
    auto* effects = Show<Game::Effects::EffectManager>("EffectManager { effect: EffectSettings {} }");
    const Task<> shake = effects->ShakeObject(Mover, 0.5, 0.2);
    Wait(100ms);
    // Proves that the shake did move the item, without which the check for a return to the origin
    // would mean nothing.
    EXPECT_NE(Mover->position(), QPointF());
    Await(shake);
    EXPECT_EQ(Mover->position(), QPointF());

    Await(MovingNow().MagicWand(Mover, {300, 300}, 2, nullptr));
    Wait(1s);
    EXPECT_EQ(CentreOf(Mover), QPointF(300, 300));
    EXPECT_NEAR(Mover->scale(), 2, 1e-6);
}

TEST_F(MotionTest, EachFlightEndsWithItsOwnTweenAndLandsOnTheTarget)
{
    // Each flight is wrapped in a lambda so that it starts only when the loop reaches it; they all
    // move the same item. The expected seconds are not always the duration passed in: 0.5 s and
    // 0.2 s make 0.7 for the coins, while AddMovement takes 2 s when given 0.5.
    const std::pair<std::function<double()>, double> flights[] = {
        {[&] { return SecondsOf(DOMove::Normal(Mover, Goal, 500ms, 1s, 0.85)); }, 1.35},
        {[&] { return SecondsOf(DOMove::Special(Mover, Goal, 0s, 0.85s, 1)); }, 1},
        {[&] { return SecondsOf(DOMove::Special2(Mover, Goal, 0s, 0.85s, 6)); }, 0.85},
        {[&] { return SecondsOf(DOMove::SpecialLine(Mover, {0, 900}, Goal, 0s, 0.75s, 1)); }, 1.85},
        {[&] { return SecondsOf(DOMove::AddMovementCoins(Mover, Goal, 0.5s, 1, 0.2s, 1, 1, true)); }, 0.7},
        {[&] { return SecondsOf(DOMove::AddMovementFixed(Mover, CentreOf(Goal), {}, 0.5s, 1)); }, 0.5},
        {[&] { return SecondsOf(DOMove::AddMovement(Mover, QPointF(9, 9), CentreOf(Goal), 0.5s, 1)); }, 2},
    };
    for (const auto& [fly, seconds] : flights) {
        SCOPED_TRACE(seconds);
        Mover->setPosition({});
        EXPECT_NEAR(fly(), seconds, 0.05);
        // Lets any movement that outlasts the task finish before the landing is compared.
        Wait(1s);
        EXPECT_EQ(CentreOf(Mover), CentreOf(Goal));
    }
    // The goal's 350 degrees is reached the short way round, as -10.
    EXPECT_EQ(Mover->rotation(), -10);
}

TEST_F(MotionTest, TheLatestFlightWins)
{
    const Task<MoveCall> first = DOMove::Special2(Mover, Goal, 0s, 5s, 1);
    Await(DOMove::AddMovementLocal(Mover, {70, 70}, 0.2s, 0.3s));
    // The first flight had 5 s to run, and the newer move on the same item ended it within half a
    // second.
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(CentreOf(Mover), QPointF(70, 70));
}

TEST_F(MotionTest, AMoveEventCompletesAfterEveryCopyEvenWhenOneDies)
{
    auto* event = Show<Game::Events::MoveEvent>(R"(MoveEvent {
        id: flight
        property int runs: 0
        number: 3; delaySpawn: 0.2; selectingAParent: flight
        mainObject: Component { Item {} }
        movemnets: MovementSettings {
            target: flight; noLocal: true; duration: 0.5; timeInARow: 0.1; easeType: Eases.InBack
            destroyTheObjectAfterCompletion: true
        }
        onCallback: ++runs
    })");
    const Task<> flight = event->Call();
    Wait(100ms);
    // Removes one copy in mid-flight; the call must neither hang on it nor lose its callback.
    Destroy(event->childItems().first());

    // With the 100 ms already waited, the whole call lasts about 1.1 s.
    EXPECT_NEAR(SecondsOf(flight), 1, 0.07);
    EXPECT_EQ(event->property("runs"), 3);
    Wait(100ms);
    EXPECT_THAT(event->childItems(), testing::IsEmpty());
}

TEST_F(MotionTest, ACoinPoolSkipsTheCoinsThatItDoesNotHave)
{
    auto* coins = Show<Game::Effects::CoinsManager>(R"(CoinsManager {
        target: parent; effect: EffectSettings {} animatedObjectTemplate: Component { Item {} }
        maxObject: 2; delayDisplay: 0.1; minAnimDuration: 1; maxAnimDuration: 1; countValue: true; value: 40
    })");
    std::vector<std::pair<int, bool>> arrivals;
    for (const int amount : {3, 2}) {
        coins->AddValues({}, 1, amount, [&](int count, bool done) { arrivals.emplace_back(count, done); });
        // Long enough for the 1 s animations to end, so that the second request finds both coins
        // free again.
        Wait(2s);
    }
    // The pool holds two coins. Of the three asked for, two arrive and done is never reported; the
    // request for two ends with done on its second coin.
    EXPECT_EQ(arrivals, (decltype(arrivals){{1, false}, {2, false}, {1, false}, {2, true}}));
    // Only coins that arrive are counted: 40 + 2 + 2 = 44.
    EXPECT_EQ(coins->ValueChanged(), 44);
}

} // namespace
