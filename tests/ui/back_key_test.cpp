/*
 * Checks what the back key closes, and in which order, for the shell's windows and for the QML
 * components GameEscape and GameClose. Small QML items are shown, and each test lets the stepped
 * clock run between presses, because fades and delays decide whether a press counts.
 */
#include "ui/back_key/windows_panel.h"
#include "ui/shell_test.h"

namespace {

using BackKeyTest = ShellTest;
using GameEscapeTest = SandboxTest;
using Game::GameApp::WindowsPanel;

TEST_F(BackKeyTest, OnePressClosesOneWindowNewestFirst)
{
    QQuickItem* lower =
        Show("ClosableWindow { property string heard; onEscaped: heard += 'e'; onClosed: heard += 'c' }");
    QQuickItem* upper = Show("ClosableWindow {}");
    MessageManager::OpenPanel(lower);
    MessageManager::OpenPanel(upper);
    MessageManager::Dialog({.Title = "question"});
    Wait(200ms);

    // The question goes first, then the upper window, then the lower. With 2 left both windows are
    // visible, with 1 only the lower.
    for (const int windowsLeft : {2, 1, 0}) {
        EXPECT_TRUE(WindowsPanel::IsOpen());
        Back();
        // A second press at once must not reach the next window; each round closes just one.
        Back();
        Wait(220ms);
        EXPECT_FALSE(MessageManager::IsOpen());
        EXPECT_EQ(lower->isVisible(), windowsLeft >= 1);
        EXPECT_EQ(upper->isVisible(), windowsLeft >= 2);
    }
    // Escaped comes before closed, and each is heard once in spite of the doubled presses.
    EXPECT_EQ(lower->property("heard").toString(), "ec");
    // The panel still counts as open for a moment after its last window has gone.
    EXPECT_TRUE(WindowsPanel::IsOpen());
    Wait(200ms);
    EXPECT_FALSE(WindowsPanel::IsOpen());
}

TEST_F(BackKeyTest, AWindowReopenedDuringItsFadeStaysAndCanBeClosedAgain)
{
    QQuickItem* window = Show("ClosableWindow {}");
    Await(MessageManager::OpenPanel(window));
    Back();
    // Opens the window while it is fading; the wait after it outlasts that fade, so a late hiding
    // would show.
    MessageManager::OpenPanel(window);
    Wait(500ms);
    EXPECT_TRUE(window->isVisible());
    Back();
    Wait(300ms);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GameEscapeTest, ClosesTheTopPanelAndReopensARememberedOne)
{
    QQuickItem* stack = Show(R"(GameEscape {
        property bool shaded; property int empties
        onBackgroundOpenCallback: shaded = true; onBackgroundCloseCallback: shaded = false
        onCallbackEmpty: ++empties })");
    QQuickItem* kept = Show("Item { id: p; EscapeScript { panel: p; keepHistory: true } }");
    kept->setVisible(false);
    QQuickItem* other = Show("Item { id: p; EscapeScript { panel: p } }");
    Wait(300ms);
    EXPECT_TRUE(stack->property("shaded").toBool());

    // The first press closes the newer panel and brings back the one with keepHistory.
    Finger.Press(Qt::Key_Escape);
    Finger.Press(Qt::Key_Escape);
    Wait(300ms);
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(kept->isVisible()) << "the second press came too soon to count";

    Finger.Press(Qt::Key_Escape);
    Wait(300ms);
    // Spaced far enough from the last press to count; by now the remembered panel is closed and
    // the empty stack has been reported once.
    Finger.Press(Qt::Key_Escape);
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(stack->property("empties"), 1);
}

TEST_F(GameEscapeTest, GameCloseReportsItsGroupsInTurn)
{
    QQuickItem* watcher = Show(R"(GameClose { id: w; property string heard
        Item { id: a } Item { id: b; visible: false }
        objects: [ObjectList { list: [a]; delay: 100; onCallback: w.heard += "a" },
                  ObjectList { onCallback: w.heard += "empty" },
                  ObjectList { list: [b]; onCallback: w.heard += "b" }] })");
    Wait(1s);
    // The first child is a. Until it is hidden, b does not report either, though b has been
    // invisible from the start.
    watcher->childItems().front()->setVisible(false);
    Wait(50ms);
    EXPECT_EQ(watcher->property("heard").toString(), "");
    Wait(100ms);
    // The first group's delay of 100 has passed and b follows in turn. The group without a list
    // stays silent.
    EXPECT_EQ(watcher->property("heard").toString(), "ab");
}

} // namespace
