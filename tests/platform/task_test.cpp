/*
 * Pins down when tasks start, resume and end, by letting small coroutines append to a trace that
 * the test owns. Scope guards record the end of a task even when it is never resumed. Later tests
 * cover worker results and the clock behind tweens and QML animations.
 */
#include "platform/time/tween.h"
#include "platform/time/worker.h"
#include "support/sandbox_test.h"

#include <QThread>

namespace {

using testing::ElementsAre;
using Tasks = SandboxTest;
using Trace = std::vector<std::string>;

Task<> Mark(QObject* /*owner*/, Trace* trace, std::string name, Seconds length)
{
    trace->push_back(name + " began");
    const auto settle = qScopeGuard([&] { trace->push_back(name + " settled"); });
    co_await Delay(length);
    trace->push_back(name + " resumed");
}

Task<> Follow(Task<> other, Trace* trace)
{
    const auto settle = qScopeGuard([&] { trace->push_back("follower settled"); });
    co_await other;
    trace->push_back("follower resumed");
}

Task<> OutliveOwner(QObject* owner, Trace* trace)
{
    co_await NextFrame();
    // Deleting the owner does not cut off the running body, so "ran on" is still recorded; the
    // next wait is where the task ends.
    delete owner;
    trace->push_back("ran on");
    co_await NextFrame();
    trace->push_back("resumed");
}

Task<> Throw()
{
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(Tasks, StartAtOnceAndResumeInTheOrderOfTheirWaits)
{
    Trace trace;
    Mark(nullptr, &trace, "a", 10ms);
    Mark(nullptr, &trace, "b", 1ms);
    EXPECT_THAT(trace, ElementsAre("a began", "b began"));

    Box.Step();
    // Both delays run out within one step. The task a resumes first despite its longer delay,
    // because it began waiting first.
    EXPECT_THAT(trace, ElementsAre("a began", "b began", "a resumed", "a settled", "b resumed", "b settled"));
}

TEST_F(Tasks, EndUnresumedWithTheirOwnerAndSettleOnce)
{
    Trace trace;
    auto owner = std::make_unique<QObject>();
    const Task<> task = Mark(owner.get(), &trace, "a", 1s);
    Follow(task, &trace);
    Wait(500ms);

    owner.reset();
    // The task has already ended with its owner, so this must not add a second "a settled".
    task.Cancel();
    Wait(1s);
    EXPECT_THAT(trace, ElementsAre("a began", "a settled", "follower settled"));
}

TEST_F(Tasks, ThatKillTheirOwnerStopAtTheirNextWait)
{
    Trace trace;
    OutliveOwner(new QObject, &trace);
    Wait(1s);
    EXPECT_THAT(trace, ElementsAre("ran on"));
}

TEST_F(Tasks, PassAnExceptionToTheirWaiterAndLogItOnce)
{
    Trace trace;
    Follow(Throw(), &trace);
    Wait(1s);
    // The exception is rethrown at the follower's wait, which unwinds its guard and skips
    // "follower resumed".
    EXPECT_THAT(trace, ElementsAre("follower settled"));
    EXPECT_EQ(Events().Mentioning("fault", "boom").size(), 1);
    Events().Clear();
}

TEST_F(Tasks, GetAWorkersResultOnTheMainThread)
{
    EXPECT_NE(Await(RunWorker([] { return QThread::currentThread(); })), QThread::currentThread());
}

TEST_F(Tasks, TweensAndQmlAnimationsShareTheClock)
{
    QQuickItem* item = Show(R"(Item {
        SequentialAnimation on x { PauseAnimation { duration: 1000 } NumberAnimation { to: 100; duration: 1000 } }
    })");
    FadeTo(item, 0, {.Duration = 1s, .Curve = CurveOf(Ease::Linear), .StartDelay = 1s});
    Wait(1500ms);
    // After the 1000 ms pause, 500 of the 1000 ms have run, half way to 100. The fade has the same
    // delay and length, so it stands at half too.
    EXPECT_NEAR(item->x(), 50, 4);
    EXPECT_NEAR(item->opacity(), 0.5, 0.02);

    KillTweens(item);
    Wait(1s);
    EXPECT_NEAR(item->opacity(), 0.5, 0.02);
}

} // namespace
