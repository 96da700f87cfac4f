/*
 * Covers the game's countdowns: the text for a time span, the TimeWatch item with its settings,
 * events fired after delays, and GameTimer, which can pause or split its time. Items are built
 * from QML snippets whose handlers count or record the callbacks. Wait and Box.Step move time, and
 * the tests look both just before and just after an end, since a callback must come neither early
 * nor twice.
 */
#include "core/time/game_time.h"
#include "core/timers/countdown_text.h"
#include "core/timers/game_timer.h"
#include "core/timers/time_watch.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Events;
using Game::Utility::TimeNow;

TEST(CountdownText, HasAFormForEachStyleAndLength)
{
    // With no style set, up to 48 hours are written as a clock and anything longer as days rounded
    // up, so 50 hours and 10 minutes read as 3 days. The worded styles give two units and drop the
    // rest: 40 hours and 20 seconds become 1 day and 16 hours.
    const std::vector<std::tuple<TimeSpan, CountdownStyle, QString>> cases{
        {90s + 50ms, {.English = true}, "01:30"},
        {1h, {}, "1:00:00"},
        {3h + 5min + 9s, {.Persian = true}, "3:05:09"},
        {3h + 5min + 9s, {.Reverse = true}, "09:05:3"},
        {48h, {}, "48:00:00"},
        {48h, {.Persian = true}, "2 روز و 0 ثانیه"},
        {40h + 20s, {.Persian = true}, "1 روز و 16 ساعت"},
        {50h + 10min, {.English = true, .Persian = true}, "2d 2h"},
        {50h + 10min, {}, "3 روز"},
    };
    // The span is passed negated, so this also proves that the sign makes no difference.
    for (const auto& [span, style, text] : cases)
        EXPECT_EQ(CountdownText(-span, style), text);
}

using Timers = SandboxTest;

TEST_F(Timers, ACountdownToADateEndsOnce)
{
    auto* watch =
        Show<TimeWatch>("TimeWatch { id: w; property int ends; TimeWatchSettings { onCallback: w.ends++ } }");
    const TimeWatchSettings& countdown = watch->Settings(0);
    watch->Setup(0, TimeNow() + 3s);
    EXPECT_EQ(countdown.Text(), "00:03");
    // 0.6 seconds are left at this point, and the next wait goes well past the end.
    Wait(2400ms);
    EXPECT_FALSE(countdown.Timeout());
    Wait(2s);
    EXPECT_EQ(watch->property("ends"), 1);
    // After the end the two texts differ: Text is empty, but PrintDate still gives zeros.
    EXPECT_EQ(countdown.Text(), "");
    EXPECT_EQ(countdown.PrintDate(), "00:00");

    // A date already past ends inside Setup itself, with no waiting, and counts as a new end.
    watch->Setup(0, TimeNow() - 1h);
    EXPECT_EQ(watch->property("ends"), 2);
}

TEST_F(Timers, ACountdownThatItsOwnCallbackSetsUpAgainEndsOnceAMoment)
{
    auto* watch = Show<TimeWatch>("TimeWatch { TimeWatchSettings {} }");
    int ends = 0;
    // The handler sets up another past date from within the callback. If that ended at once as
    // well, the two would call each other without end.
    QObject::connect(&watch->Settings(0), &TimeWatchSettings::callback, watch, [watch, &ends] {
        ++ends;
        watch->Setup(0, TimeNow() - 1h);
    });
    watch->Setup(0, TimeNow() - 1h);
    EXPECT_EQ(ends, 1);
    // A step of no length leaves the clock at the same moment, so the second end must hold back
    // until time has moved.
    Box.Step(0s);
    EXPECT_EQ(ends, 1);
    Box.Step();
    EXPECT_EQ(ends, 2);
}

TEST_F(Timers, APeriodRestartsOnItsAnchorUnlessAWholeOneWasMissed)
{
    auto* watch = Show<TimeWatch>(
        "TimeWatch { startAfterTurningOn: true; TimeWatchSettings { secends: 90; restartAfterTimeOut: true } }");
    const TimeWatchSettings& countdown = watch->Settings(0);
    const DateTime first = countdown.Date();
    // The new period starts where the old one ended, not when the step is noticed: after 91
    // seconds the date is the first end plus 90, with one second already used.
    Box.Step(91s);
    EXPECT_EQ(countdown.Date(), first + 90s);
    EXPECT_FALSE(countdown.Timeout());
    // 291 seconds have now passed and the second end was at 180. The 111 seconds since are more
    // than a whole period of 90, so the countdown stays ended instead of restarting.
    Box.Step(200s);
    EXPECT_TRUE(countdown.Timeout());
}

TEST_F(Timers, TimedEventsFireOnceForEachShowing)
{
    // The delays add up in order: a fires at 200 ms and b at 300, although b's own delay is
    // shorter. Then b hides the item, so c does not get its turn.
    QQuickItem* item = Show(R"(Item {
        id: root
        property string fired
        TimeEvent { onEvents: root.fired += "0" }
        TimeEventMultiplex {
            Multiplex { millisecondsDelay: 200; onEvents: root.fired += "a" }
            Multiplex { millisecondsDelay: 100; hideAfterCompletion: true; onEvents: root.fired += "b" }
            Multiplex { onEvents: root.fired += "c" }
        }
    })");
    Wait(250ms);
    EXPECT_EQ(item->property("fired").toString(), "0a");
    Wait(1s);
    // Showing the item again runs the whole sequence anew, including the single TimeEvent.
    item->setVisible(true);
    Wait(1s);
    EXPECT_EQ(item->property("fired").toString(), "0ab0ab");
}

TEST_F(Timers, AGameTimerWritesClocksAndWords)
{
    using GameTimer::Build;
    EXPECT_EQ(Build(90).Update("!", true), "1 دقیقه و 30 ثانیه!");
    EXPECT_EQ(Build(3723).Update({}, true), "1 ساعت و 2 دقیقه و 3 ثانیه");
    // 100,000 seconds are 1 day, 3 hours, 46 minutes and 40 seconds; once there are days, the
    // seconds are left out.
    EXPECT_EQ(Build(100'000).Update({}, true), "1 روز و 3 ساعت و 46 دقیقه");
    EXPECT_EQ(Build(0).Update("!", true), "فرصت تمام شد!");
    EXPECT_EQ(Build(3600).Update(), "01:00:00");

    // The time is shown in parts of 10 seconds, so 43 reads as 3. Taking 3 away leaves 40, a whole
    // number of parts, which reads as a full 10 and not as 0.
    Build split(43, false, GameTimer::SplitTime{.Seconds = 10, .Max = 5});
    EXPECT_EQ(split.SplitUpdate(), "00:03");
    split.AddTimer(-3);
    EXPECT_EQ(split.SplitUpdate(), "00:10");
    EXPECT_EQ(split.Time()->Current, 1);
}

TEST_F(Timers, AGameTimerDoesNotCountItsPauses)
{
    GameTimer::Build timer(10, true);
    Box.Step(2500ms);
    timer.PauseTimer(true);
    Box.Step(60s);
    // 2.5 seconds count and the paused 60 do not, so 7.5 remain and the fraction is dropped.
    EXPECT_EQ(timer.Update(), "00:07");
    timer.PauseTimer(false);
    Box.Step(1s);
    EXPECT_EQ(timer.Update(), "00:06");
    Box.Step(6s);
    // Half a second remains, yet the timer already counts as over, and the clock text comes
    // without its suffix.
    EXPECT_EQ(timer.Update(" left"), "00:00");
    EXPECT_TRUE(timer.Timeout());
}

} // namespace
