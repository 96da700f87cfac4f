/*
 * Drives the message dialog through its layers: MessageManager, the GameMessage facade that queues
 * requests, and the QML MessageObject. Requests are made in code and answered by taps or the back
 * key, and the answer is read from the awaited task, the callback or the shared request. Many
 * tests act while the dialog is opening or fading, so the lengths of their waits matter.
 */
#include "ui/dialog/game_message.h"
#include "ui/dialog/message_object.h"
#include "ui/shell_test.h"

namespace {

using DialogTest = ShellTest;
namespace GameMessage = Game::UI::GameMessage;
using testing::ElementsAre;

TEST_F(DialogTest, EachControlGivesItsAnswer)
{
    using enum DialogAnswer;
    // Three of the controls give the same answer, Cancel; only verify and close have their own.
    for (const auto& [control, answer] : {std::pair{"dialog.verify", Verify},
                                          {"dialog.cancel", Cancel},
                                          {"dialog.second", Cancel},
                                          {"dialog.blue", Cancel},
                                          {"dialog.close", Close}}) {
        // All four texts are filled in, as a button without one is not shown.
        const auto asking =
            MessageManager::Ask({.Verify = "a", .Cancel = "b", .VerifyB = "c", .VerifyBlue = "d", .Scale = 310});
        Tap(control);
        EXPECT_EQ(Await(asking).Click, answer) << control;
        // Lets the dialog fade out, so that the next round opens a new one instead of meeting the
        // old.
        Wait(250ms);
        EXPECT_FALSE(MessageManager::IsOpen());
    }
}

TEST_F(DialogTest, ShowsOnlyWhatTheRequestHolds)
{
    MessageManager::Dialog({.Cancel = "b", .InfoLight = "more", .Currency = "5", .Inputs = {.Title = "code"}});
    Tap("dialog.info");
    EXPECT_EQ(TextOf("dialog.info.light"), "more");
    EXPECT_FALSE(Sees("dialog.verify"));

    // Replaces the first request while its info text is open; nothing of that may remain.
    MessageManager::Dialog({.LightText = "text", .Verify = "a"});
    Wait(400ms);
    EXPECT_TRUE(CanTap("dialog.verify"));
    for (const char* name :
         {"dialog.cancel", "dialog.info", "dialog.info.light", "dialog.currency", "dialog.input", "dialog.dark"})
        EXPECT_FALSE(Sees(name)) << name;
}

TEST_F(DialogTest, GivesWhatWasTypedAndStartsTheNextRowAfresh)
{
    const DialogBox request{.Verify = "a", .Inputs = {.Title = "code", .ContentType = InputBox::Integer}};
    const auto asking = MessageManager::Ask(request);
    Wait(400ms);
    Finger.Input("dialog.input", "1234");
    Tap("dialog.verify");
    EXPECT_EQ(Await(asking).Text, "1234");

    // The same request again, so an empty field shows that the typed text was kept neither in the
    // row nor in the request.
    MessageManager::Dialog(request);
    Wait(200ms);
    ASSERT_TRUE(Sees("dialog.input"));
    EXPECT_EQ(TextOf("dialog.input"), "");
}

TEST_F(DialogTest, TakesNoTapUntilItHasOpened)
{
    const auto asking = MessageManager::Confirm({.Verify = "a"});
    // One step puts the dialog on the canvas but leaves it still opening.
    Box.Step();
    const QQuickItem* verify = Find("dialog.verify");
    ASSERT_TRUE(verify);
    // The point is worked out by hand because the control cannot be tapped by name yet; half the
    // width and height is its centre.
    const QPointF centre = verify->mapToScene(QPointF(verify->width(), verify->height()) / 2);
    Finger.Tap(centre);
    EXPECT_FALSE(CanTap("dialog.verify"));
    Wait(350ms);
    // The early tap was dropped, not saved up as an answer for when the dialog had opened.
    EXPECT_TRUE(asking.IsRunning());
    ASSERT_TRUE(CanTap("dialog.verify"));
    Finger.Tap(centre);
    EXPECT_TRUE(Await(asking));
}

TEST_F(DialogTest, AReplacedRequestEndsItsWaitWithoutAnAnswer)
{
    // The replaced request must not call back; its task still ends, with None, so nobody waits for
    // ever.
    const auto first = MessageManager::Ask({.Callback = [](const DialogBox&) { ADD_FAILURE(); }, .Verify = "a"});
    const auto second = MessageManager::Confirm({.Verify = "b"});
    EXPECT_EQ(Await(first).Click, DialogAnswer::None);
    Tap("dialog.verify");
    EXPECT_TRUE(Await(second));
}

TEST_F(DialogTest, IsAnsweredOnceWhateverHappensDuringItsFade)
{
    int answers = 0;
    const auto shown = MessageManager::Dialog({.Callback = [&](const DialogBox&) { ++answers; }, .Verify = "a"});
    Wait(400ms);
    // Found before the first tap, so that the second can hit the same place while the dialog
    // fades.
    const QPointF verify = *Sight(Box.Window()).TapPoint("dialog.verify");
    Finger.Tap(verify);
    Finger.Tap(verify);
    Back();
    Wait(300ms);
    EXPECT_EQ(answers, 1);
    // The back key would answer Close, so Verify shows that the first answer was not overwritten.
    EXPECT_EQ(shown->Inputs.Click, DialogAnswer::Verify);
    EXPECT_FALSE(MessageManager::IsOpen());
}

TEST_F(DialogTest, ARequestFromACallbackOrDuringTheFadeStaysOpen)
{
    // The new request is made while the first is still being answered, so the end of the first
    // must not close it.
    MessageManager::Dialog({.Callback = [](const DialogBox&) { MessageManager::Dialog({.Title = "second"}); }});
    Back();
    Wait(1s);
    EXPECT_EQ(TextOf("dialog.title"), "second");

    Back();
    // Short enough to fall within the fade of the second dialog, which must not take the third
    // with it.
    Wait(100ms);
    const auto third = MessageManager::Ask({.Title = "third"});
    Wait(1s);
    EXPECT_EQ(TextOf("dialog.title"), "third");
    Back();
    EXPECT_EQ(Await(third).Click, DialogAnswer::Close);
}

TEST_F(DialogTest, TheFacadeDropsEarlyRequestsAndQueuesTheRest)
{
    std::vector<GameMessage::ClickType> answers;
    const auto record = [&answers](const GameMessage::DialogBox& box) { answers.push_back(box.Inputs.Click); };
    // Asked too early, this request is dropped, not delayed: its callback never adds to the
    // answers checked at the end.
    GameMessage::Dialog({.Callback = record, .Title = "early"});
    Wait(1300ms);
    EXPECT_FALSE(GameMessage::GetOpen());

    // Goes round the facade, whose two requests nevertheless wait until this one has closed.
    MessageManager::Dialog({.Title = "direct"});
    GameMessage::Dialog({.Callback = record, .Title = "first", .Verify = "a"});
    GameMessage::Dialog({.Callback = record, .Title = "second"});
    Wait(500ms);
    EXPECT_EQ(TextOf("dialog.title"), "direct");
    Back();
    Wait(500ms);
    EXPECT_EQ(TextOf("dialog.title"), "first");
    Tap("dialog.verify");
    Wait(500ms);
    EXPECT_EQ(TextOf("dialog.title"), "second");
    Back();
    // Just two answers, in the order of the queue; the early request left none.
    EXPECT_THAT(answers, ElementsAre(GameMessage::ClickType::Verify, GameMessage::ClickType::Close));
}

TEST_F(DialogTest, AMessageObjectAsksFromItsTableAndHidesAfterTheAnswer)
{
    auto* object = Show<Game::UI::MessageObject>(R"(MessageObject {
        property int closes; startAfterTurningOn: true; localization: "curtain"; onCloseCallback: ++closes })");
    EXPECT_FALSE(object->isVisible()) << "too early in the scene";

    // Only the second pair shows in the title. A pair whose word is missing does not count, and
    // once one has taken effect the later ones change nothing, not even for کمی, which is still
    // there.
    object->Replace({"absent", "x"});
    object->Replace({"صبر", "درنگ"});
    object->Replace({"صبر", "x"});
    object->Replace({"کمی", "x"});
    // Waits until the scene is old enough for the object to ask; turning it on then opens the
    // dialog.
    Wait(1300ms);
    object->setVisible(true);
    Wait(200ms);
    EXPECT_EQ(TextOf("dialog.title"), "کمی درنگ کنید…");

    Back();
    Wait(100ms);
    EXPECT_EQ(object->property("closes"), 1);
    EXPECT_FALSE(object->isVisible());
}

} // namespace
