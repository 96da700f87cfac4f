/*
 * Drives the shell's overlays through taps, the Back key and timed waits: reward boxes, toasts,
 * the loading curtain, the page cover and scene changes. The first groups check what is visible at
 * set moments and that each request is answered. The middle ones check that blocks on clicks and
 * keys end with the task that holds them. The last ones load real scene files and count the loads,
 * to show that overlapping requests collapse into one.
 */
#include "platform/data/files.h"
#include "platform/scene/display.h"
#include "platform/scene/scenes.h"
#include "ui/back_key/escape_manager.h"
#include "ui/curtain/game_loading.h"
#include "ui/pages/page_fade.h"
#include "ui/shell_test.h"

namespace {

using OverlaysTest = ShellTest;

constexpr auto Coin = "art/currency/coin";

TEST_F(OverlaysTest, RewardsAppearInThreeStepsAndOnlyTheButtonClosesThem)
{
    const auto showing = MessageManager::ShowReward(
        {.Text = "won", .BigRewards = {{Coin, 0}, {Coin, 30}}, .OtherRewards = {{Coin, 1}}, .Button = "ok"});
    Wait(150ms);
    // The reveal is sampled at 150, 250 and 1050 ms: nothing yet, then the big reward, then the
    // text and the other reward. The button comes later still.
    EXPECT_FALSE(Sees("reward.big.1"));
    Wait(100ms);
    // The amount is preceded by an invisible right-to-left mark, which the comparison has to
    // include.
    EXPECT_EQ(TextOf("reward.big.1"), "\u200F+30");
    // The first big reward has an amount of 0 and stays unseen although its neighbour already
    // shows.
    EXPECT_FALSE(Sees("reward.big.0") || Sees("reward.other.0") || Sees("reward.text"));
    Wait(800ms);
    EXPECT_EQ(TextOf("reward.text"), "won");
    EXPECT_FALSE(Find("reward.other.0")->property("effect").toBool());
    EXPECT_FALSE(Sees("reward.verify"));

    Back();
    // Neither Back nor a tap on cancel may complete the task; only the reward's own button does.
    Tap("dialog.cancel");
    Wait(500ms);
    EXPECT_TRUE(showing.IsRunning());
    Tap("reward.verify");
    Await(showing, 100ms);
}

TEST_F(OverlaysTest, TheRibbonDoesNotRepeatTheWordThatTheTextBeginsWith)
{
    // Whether the game reads right to left, the text, and the ribbon over it.
    const std::tuple<bool, QString, QString> cases[] = {
        {true, "سکه رایگان دریافت شد", "تبریک!"},
        {true, "تبریک\nجایزه روزانه را گرفتی", ""},
        {true, "تبریک!\nجایزه را گرفتی", ""},
        // What the label draws is read, not its tags.
        {true, "<b>تبریک</b>\nجایزه را گرفتی", ""},
        {true, "<color=yellow><size=120>تبریک!</size></color>\nجایزه را گرفتی", ""},
        {true, "\u200F«تبریک»، جایزه را گرفتی", ""},
        {true, "Congratulations!\nجایزه را گرفتی", ""},
        {true, "<b>جایزه</b> تبریک ماست", "تبریک!"},
        // A left-to-right game gives its own word, and takes either language's as the text's first.
        {false, "You won free coins", "Congratulations!"},
        {false, "<b>Congratulations</b>, you won", ""},
        {false, "تبریک!\nجایزه را گرفتی", ""},
    };
    // The direction belongs to the shared display, so it is put back however the test is left.
    const auto restore = qScopeGuard([] { Platform::Display::Instance()->SetRightToLeft(true); });
    for (const auto& [rightToLeft, text, banner] : cases) {
        Platform::Display::Instance()->SetRightToLeft(rightToLeft);
        const auto showing =
            MessageManager::ShowReward({.Text = text, .OtherRewards = {{Coin, 1}}, .Button = "ok"});
        Wait(1200ms);
        // The label keeps its text as given, tags included; they are ignored only when looking for
        // the first word.
        EXPECT_EQ(TextOf("reward.text"), text);
        // A ribbon that is absent and one with no text both count as empty here.
        EXPECT_EQ(Sees("reward.banner") ? TextOf("reward.banner") : QString(), banner)
            << text.toStdString() << (rightToLeft ? "" : ", left to right");
        Tap("reward.verify");
        Await(showing, 500ms);
    }
}

TEST_F(OverlaysTest, EveryRewardRequestIsAnsweredExactlyOnce)
{
    // Collects the text of each box in the order of the callbacks, so a missing or doubled answer
    // shows in the final list.
    QStringList answered;
    const auto show = [&answered](const QString& text) {
        MessageManager::Dialog(RewardBox{.Callback = [&answered](const RewardBox& box) { answered << box.Text; },
                                         .Text = text,
                                         .OtherRewards = {{Coin, 1}},
                                         .Button = text});
    };
    show("replaced");
    Wait(900ms);
    // Takes the place of a box whose button was never tapped, and that box must still get its
    // callback.
    show("second");
    Wait(500ms);
    EXPECT_FALSE(Sees("reward.verify")) << "the older reveal has stopped";
    EXPECT_TRUE(Find("reward.other.0")->property("effect").toBool());
    Wait(1s);
    // The point is looked up once, because the button may no longer be found after the first tap.
    // Both taps then land on the same spot and must give a single answer.
    const QPointF verify = *Sight(Box.Window()).TapPoint("reward.verify");
    Finger.Tap(verify);
    Finger.Tap(verify);

    // Requested while the answered box is still fading out; that fade must not close or swallow
    // the new one.
    show("during the fade");
    Tap("reward.verify");
    Wait(300ms);
    EXPECT_EQ(answered, QStringList({"replaced", "second", "during the fade"}));
    EXPECT_FALSE(Sees("reward.window"));
}

TEST_F(OverlaysTest, ANewToastRestartsTheTiming)
{
    MessageManager::Print("first", 1s);
    Wait(1200ms);
    MessageManager::Print("second", 2s);
    // At 1.9 s the second toast is still within its own 2 s. Had it kept the timing of the first,
    // it would have gone by now.
    Wait(1900ms);
    EXPECT_EQ(TextOf("toast.text"), "second");
    Wait(700ms);
    EXPECT_FALSE(Sees("toast.text"));
}

TEST_F(OverlaysTest, TheCurtainObeysTheLastCallAndKeepsNoCount)
{
    GameLoading::Open();
    GameLoading::Open();
    // One Close undoes two Opens, so callers cannot rely on nested pairs.
    GameLoading::Close();
    Wait(200ms);
    EXPECT_FALSE(GameLoading::IsLoading());

    GameLoading::Close();
    // Called in the same frame as the Close before it; the later call wins and the curtain stays
    // up.
    GameLoading::Open();
    Wait(1s);
    EXPECT_TRUE(Sees("curtain"));
}

// The holds are locals of the coroutine, so they last exactly as long as its frame. The hour's
// delay keeps it suspended until somebody cancels it.
Task<> HoldEverything()
{
    const Hold curtain = GameLoading::Raise();
    const Hold key = EscapeManager::Pause();
    const Hold clicks = MessageManager::BlockClicks();
    co_await Delay(1h);
}

TEST_F(OverlaysTest, ACancelledTaskLeavesNothingBlocked)
{
    Show(R"(Button { objectName: "beneath" })");
    const auto holding = HoldEverything();
    Wait(200ms);
    Back();
    EXPECT_FALSE(CanTap("beneath") || MessageManager::IsOpen());

    // Cancelling destroys the suspended frame and with it the three holds, after which taps and
    // Back work again.
    holding.Cancel();
    Wait(200ms);
    EXPECT_TRUE(CanTap("beneath"));
    Back();
    EXPECT_TRUE(MessageManager::IsOpen());
}

Task<> HoldAndFail()
{
    const Hold key = EscapeManager::Pause();
    const Hold clicks = MessageManager::BlockClicks();
    co_await Delay(100ms);
    // The throw unwinds the coroutine, which releases clicks and then the key before the failure
    // is reported.
    throw std::runtime_error("step failed");
}

TEST_F(OverlaysTest, AFailedTaskLeavesNothingBlocked)
{
    Show(R"(Button { objectName: "beneath" })");
    // Nobody awaits this task, so its exception has to surface as a fault in the event log.
    HoldAndFail();
    Wait(200ms);
    EXPECT_TRUE(CanTap("beneath"));
    Back();
    EXPECT_TRUE(MessageManager::IsOpen());
    EXPECT_EQ(Events().Mentioning("fault", "step failed").size(), 1);
    // The fault was provoked on purpose, so it is taken out of the log.
    Events().Clear();
}

TEST_F(OverlaysTest, TheCoverBlocksFromClosePageUntilStartPageEnds)
{
    Show(R"(Button { objectName: "beneath" })");
    Await(MessageManager::ClosePage(), 1050ms);
    // The cover is not tied to the finished ClosePage task: a second later it still blocks, until
    // StartPage lifts it.
    Wait(1s);
    EXPECT_FALSE(CanTap("beneath"));
    Await(MessageManager::StartPage(), 1050ms);
    EXPECT_TRUE(CanTap("beneath"));
}

// A base class rather than a member: bases are built in order, so the folder exists before
// ShellTest receives the scene files, and it is deleted only after ShellTest is gone.
struct SceneFolder {
    QTemporaryDir Scenes;
};

/// Three empty scenes, the first of them loaded.
class SceneChangeTest : private SceneFolder, public ShellTest {
protected:
    SceneChangeTest() : ShellTest(EmptyScenes(Scenes.path()))
    {
        Platform::Scenes::Core->Load(0);
        Wait(100ms);
    }

    // Static because it runs while the arguments for a base are being built, before the fixture
    // itself exists.
    static std::vector<Platform::SceneEntry> EmptyScenes(const QString& folder)
    {
        std::vector<Platform::SceneEntry> scenes;
        for (const QString name : {"first", "second", "third"}) {
            const QString file = folder + "/" + name + ".qml";
            Platform::ReplaceFile(file, "import QtQuick\nItem {}\n");
            scenes.push_back({.Name = name, .Source = QUrl::fromLocalFile(file)});
        }
        return scenes;
    }
};

TEST_F(SceneChangeTest, ARequestWhileAChangeIsPendingIsIgnored)
{
    using Platform::Scenes;
    // Three requests in one frame make one change. The fixture's own load counts as the first, so
    // LoadCount reaches 2 and the scene moves one step, not three.
    MessageManager::NextPage();
    MessageManager::NextPage();
    PageFade::NextScene();
    Wait(3s);
    EXPECT_EQ(Scenes::Core->ActiveName(), "second");
    EXPECT_EQ(Scenes::Core->LoadCount(), 2);

    PageFade::NextSceneCustomize(1);
    PageFade::NextSceneCustomize(1);
    // Dropped like the repeated call before it; otherwise the scene would not end on the third.
    MessageManager::PreviousPage();
    Wait(3s);
    EXPECT_EQ(Scenes::Core->ActiveName(), "third");
    EXPECT_EQ(Scenes::Core->LoadCount(), 3);
}

TEST_F(SceneChangeTest, OnlyAChangeToAnotherSceneBlocksTheBackKey)
{
    MessageManager::RestartPage();
    Wait(200ms);
    // The reload is under way at this point, yet Back still opens the dialog.
    Back();
    EXPECT_TRUE(MessageManager::IsOpen());
    Back();
    Wait(3s);

    MessageManager::NextPage();
    Wait(200ms);
    // The same moment in a change to another scene: the key is ignored, and works again once the
    // change is over.
    Back();
    EXPECT_FALSE(MessageManager::IsOpen());
    Wait(3s);
    Back();
    EXPECT_TRUE(MessageManager::IsOpen());
}

} // namespace
