/*
 * Covers the small parts of the interface: screen size rules, bars, a slider, buttons, and helper
 * items that follow a label or a marker. The two screen rule tests are plain calculations, while
 * the rest show an item in the sandbox and step its time. Taps go through the sandbox's finger,
 * except where a test must stop between press and release and sends the two mouse events itself.
 */
#include "platform/widgets/glaze.h"
#include "support/sandbox_test.h"
#include "ui/bars/progress_bar_3d.h"
#include "ui/buttons/sprite_button.h"
#include "ui/display/screen_rules.h"

namespace {

using namespace Game::GameProcess;
using namespace Game::UI;
using SmallWidgetsTest = SandboxTest;

TEST(ScreenRules, TheResolutionDropsInTenths)
{
    // The size is divided by 1.1, 1.2 and so on until the height fits the limit. For 2400 and
    // 1280, 1.8 still gives 1333 while 1.9 gives 1263, and 1080 / 1.9 is 568.
    EXPECT_EQ(ReducedResolution({1080, 2400}, 1280), QSize(568, 1263));
    EXPECT_EQ(ReducedResolution({1440, 3200}, 1920), QSize(847, 1882));
    EXPECT_EQ(ReducedResolution({720, 1280}, 1280), QSize(720, 1280));
    // A height of 4000 would need a divisor of 3.2; such a size is left as it is.
    EXPECT_EQ(ReducedResolution({2000, 4000}, 1280), QSize(2000, 4000));
}

TEST(ScreenRules, OnlyALikelyNotchIsKeptClear)
{
    // Margins read left, top, right, bottom. Here 80 becomes 100 at both ends, and the extra 5 and
    // 7 are added to that.
    EXPECT_EQ(SafeMargins(80, {.MoreArea = {5, 7}}), QMarginsF(0, 105, 0, 107));
    // The ratio divides, 150 / 2 = 75, and without DownSupport the bottom gets nothing.
    EXPECT_EQ(SafeMargins(150, {.DownSupport = false, .RatioArea = 2}), QMarginsF(0, 75, 0, 0));
    // 250 is too much to be a notch, so the top loses even its extra 5 while the bottom keeps its
    // 7.
    EXPECT_EQ(SafeMargins(250, {.MoreArea = {5, 7}}), QMarginsF(0, 0, 0, 7));
}

TEST_F(SmallWidgetsTest, ABarStaysInRangeWhateverItsGoal)
{
    auto* bar = Show<ProgressBar>("ProgressBarView {}");
    // Values outside the range are clamped. A maximum of 0 must not lead to a division: 0 of 0 is
    // empty and 3 of 0 is full.
    for (const auto& [current, max, value] :
         {std::tuple(-5, 10, 0.), {15, 10, 1.}, {5, 10, 0.5}, {0, 0, 0.}, {3, 0, 1.}}) {
        bar->SetValue(current, max);
        EXPECT_EQ(bar->Bar(), value) << current << " of " << max;
    }
    Await(bar->SetFilled("Name", 0, 0));
    EXPECT_EQ(bar->Percent(), "<b><size=18>%</size></b>0");
}

TEST_F(SmallWidgetsTest, ABarFillsAndBurstsOnlyWhenItRunsFull)
{
    auto* bar = Show<ProgressBar>("ProgressBarView { property int bursts; onFilledUp: ++bursts }");
    Await(bar->SetLinear(3, 7, 20, true, false));
    EXPECT_EQ(bar->Progress(), "7 از 20");
    bar->SetLinear(3, 20, 20, true, true);
    // Read without any wait, so this call has to fill the bar at once.
    EXPECT_EQ(bar->Bar(), 1);

    const Task<> fill = bar->SetLinear(3, 100, 100, true, false);
    Wait(400ms);
    // The bar was full a moment ago, so about half shows that the new fill starts over. The text
    // does not run in step with it: it reads 10 of 100 at the same time.
    EXPECT_NEAR(bar->Bar(), 0.5, 0.05);
    EXPECT_EQ(bar->Progress(), "10 از 100");
    Await(fill);
    // Three calls were made and two of them ended full, but only one burst is counted.
    EXPECT_EQ(bar->property("bursts"), 1);
}

TEST_F(SmallWidgetsTest, ASliderIsFilledInProportionToItsValue)
{
    auto* slider = Show("Slider { width: 620; height: 84 }");
    const auto* fill = slider->findChild<Platform::Glaze*>();
    // A full slider fills 600 of its 620 units, so 0.0125 gives 7.5; a value of 3 is held at 600.
    for (const auto& [value, width] : {std::pair(0.0125, 7.5), {0.5, 300.}, {1., 600.}, {3., 600.}}) {
        slider->setProperty("value", value);
        EXPECT_DOUBLE_EQ(fill->width(), width) << value;
        // A radius above half the width would not fit the narrowest fill: at 7.5 it may be 3.75 at
        // most.
        EXPECT_LE(fill->property("radius").toDouble(), width / 2) << value;
    }
}

TEST_F(SmallWidgetsTest, TheWorldBarCountsDown)
{
    auto* bar = Show<ProgressBar3D>("ProgressBar3DView {}");
    Wait(2.5s);
    // Bar() is a fraction; multiplied by 600 it should be close to 330, which is 0.55 of the bar.
    EXPECT_NEAR(bar->Bar() * 600, 350 - 20, 3);
    EXPECT_EQ(bar->Progress(), "4 از 6");
}

TEST_F(SmallWidgetsTest, ASpriteButtonThatIsNotInteractableGreysAndRefuses)
{
    auto* button = Show<SpriteButton>(R"(SpriteButtonView {
        property string answers
        objectName: "button"; width: 300; height: 300
        onButtonEvent: answers += "yes "
        onButtonNoAccessEvent: answers += "no "
    })");
    Finger.Tap("button");
    button->SetInteractable(false);
    // The tint is compared exactly, so its change needs time to finish.
    Wait(500ms);
    Finger.Tap("button");
    EXPECT_EQ(button->Tint(), button->Settings()->Deactive());
    EXPECT_EQ(button->property("answers"), "yes no ");
}

/// Presses or lets go of the middle of `button`.
void Point(Sandbox& box, const QQuickItem* button, QEvent::Type type)
{
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    // Qt reports the buttons held after the event, so a release carries none although it still
    // names the left button as its cause.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, centre, centre, Qt::LeftButton, held, Qt::NoModifier);
    box.Send(event);
}

TEST_F(SmallWidgetsTest, AButtonSoundsOnItsPressShrinksWhileHeldAndClicksOnRelease)
{
    Show(R"(GameSound { menuMusic: "sound/MUSIC_MENU"; levelMusic: "sound/MUSIC_LEVEL"; sourceCount: 2 })");
    QQuickItem* button = Show(R"(Button { property int clicks; onClicked: ++clicks })");
    // The second child is what scales, not the button itself. The index depends on the order of
    // the children inside Button.
    const QQuickItem* body = button->childItems().at(1);

    Point(Box, button, QEvent::MouseButtonPress);
    // Checked before any time passes: the sound belongs to the press, the click to the release.
    EXPECT_THAT(Events().Matching("sound", {{"clip", "sound/CLICK"}}), testing::SizeIs(1));
    Wait(200ms);
    EXPECT_NEAR(body->scale(), 0.95, 1e-6);
    EXPECT_EQ(button->property("clicks"), 0);

    Point(Box, button, QEvent::MouseButtonRelease);
    EXPECT_EQ(button->property("clicks"), 1);
    Wait(500ms);
    EXPECT_EQ(body->scale(), 1);
}

TEST_F(SmallWidgetsTest, APressWhileTheButtonSpringsBackShrinksItAgain)
{
    QQuickItem* button = Show("Button {}");
    const QQuickItem* body = button->childItems().at(1);
    Point(Box, button, QEvent::MouseButtonPress);
    Wait(100ms);
    Point(Box, button, QEvent::MouseButtonRelease);
    Wait(50ms);

    // Arrives 50 ms into the spring back. That animation has to give way, or it would carry the
    // body to 1 while the button is held.
    Point(Box, button, QEvent::MouseButtonPress);
    Wait(400ms);
    EXPECT_NEAR(body->scale(), 0.95, 1e-6);
}

TEST_F(SmallWidgetsTest, ATapShorterThanThePressGrowsBackFromItsReleaseAndNeverShrinksAgain)
{
    QQuickItem* button = Show("Button {}");
    const QQuickItem* body = button->childItems().at(1);
    Point(Box, button, QEvent::MouseButtonPress);
    Wait(40ms);
    Point(Box, button, QEvent::MouseButtonRelease);

    // The spring back may go past the rest and settle on it, but never below where it has already come.
    double reached = 0;
    // Thirty frames at 60 a second follow the body for half a second, frame by frame, so that even
    // a brief dip is noticed.
    for (int frame = 0; frame < 30; ++frame) {
        Wait(1s / 60.0);
        const double scale = body->scale();
        // The floor is capped at 1: after an overshoot to 1.02 a return to 1 passes, but 0.99
        // fails.
        EXPECT_GE(scale, std::min(reached, 1.)) << "frame " << frame;
        reached = std::max(reached, scale);
    }
    EXPECT_EQ(body->scale(), 1);
}

TEST_F(SmallWidgetsTest, AButtonThatIsDebuggedNamesItselfOnEachClick)
{
    Show(R"(Button { objectName: "debugged"; isDebug: true })");
    Finger.Tap("debugged");
    EXPECT_THAT(Events().Matching("log", {{"text", "Call Button debugged"}}), testing::SizeIs(1));
}

TEST_F(SmallWidgetsTest, AnUnsteadyTapInAListClicksAndADragDoesNot)
{
    QQuickItem* list = Show(R"(ScrollView {
        id: list
        property int clicks
        anchors.fill: parent; contentHeight: 9000
        CustomScrollRectDrag {}
        AnimationButtonView {
            id: tile
            width: 1440; height: 2000
            onClicked: ++list.clicks
            CustomButtonDragThreshold { button: tile.area }
        }
    })");
    // Moves 9 units, one short of the threshold of 10 that the log line names, so it still counts
    // as a tap.
    Finger.Drag({200, 400}, {200, 391});
    EXPECT_EQ(list->property("clicks"), 1);
    EXPECT_THAT(Events().Mentioning("log", "[CustomButtonDragThreshold] در حال Drag. فاصله: 9, آستانه: 10"),
                testing::Not(testing::IsEmpty()));
    // 12 units sideways are past the threshold, and cost the click even though the list scrolls up
    // and down.
    Finger.Drag({200, 400}, {212, 400});
    Finger.Drag({200, 400}, {200, 300});
    EXPECT_EQ(list->property("clicks"), 1);
    // More than the 100 units dragged, so the list keeps moving after the finger lifts.
    EXPECT_GT(list->property("contentY").toDouble(), 100);
}

TEST_F(SmallWidgetsTest, ATimedActionStartsOverWithEachEnabling)
{
    QQuickItem* timer =
        Show("TimedAction { events: late; startupHide: true; showOrHide: true; Item { id: late } }");
    const QQuickItem* late = timer->childItems().first();
    Wait(400ms);
    // By the next check 800 ms have passed in all but only 400 since this restart, so the item
    // must still be hidden. The 150 ms after that bring it out.
    Reactivate(timer);
    Wait(400ms);
    EXPECT_FALSE(late->isVisible());
    Wait(150ms);
    EXPECT_TRUE(late->isVisible());

    // With a time of 0 and no events set, the item itself is hidden by the time Show returns.
    EXPECT_FALSE(Show("TimedAction { secends: 0 }")->isVisible());
}

TEST_F(SmallWidgetsTest, AnIconFollowsTheEndOfItsText)
{
    QQuickItem* label = Show(R"(Label {
        id: text
        property real gap: icon.x - implicitWidth
        text: "1"; align: Label.Start
        Item { id: icon }
        TextMaterial { label: text; icon: icon; offset: 6 }
    })");
    label->setProperty("text", "12345");
    Box.Step();
    // The offset counts once for each character: five of them times 6 put the icon 30 past the
    // text's width.
    EXPECT_NEAR(label->property("gap").toDouble(), 30, 1e-6);
}

TEST_F(SmallWidgetsTest, TheFrameTimeSettlesOnTheFrameRate)
{
    const QQuickItem* meter = Show("ShowFPSView {}");
    for (const auto& [rate, text] : {std::pair(60, "16.7 ms (60 fps)"), {25, "40.0 ms (25 fps)"}}) {
        Box.SetFrameRate(rate);
        // The reading is smoothed, so it needs a while to reach 1000 / 60 = 16.7 ms, and then 1000
        // / 25 = 40.
        Wait(3s);
        EXPECT_EQ(meter->property("text").toString(), text);
    }
}

TEST_F(SmallWidgetsTest, ACoinLabelIsAsWideAsItsTextAndHasItsCompanionAfterIt)
{
    QQuickItem* label = Show(R"(Label {
        id: text
        readonly property point corner: Qt.point(coin.x, coin.y)
        text: "7"
        Item { id: coin }
        CoinsText { label: text; companion: coin; offset: Qt.point(20, 104) }
    })");
    for (const char* coins : {"70", "70000"}) {
        label->setProperty("text", coins);
        Box.Step();
        // The offset's x widens the label beyond its text and its y sets the height; the companion
        // sits at the resulting corner.
        const double width = label->implicitWidth() + 20;
        EXPECT_EQ(label->size(), QSizeF(width, 104)) << coins;
        EXPECT_EQ(label->property("corner").toPointF(), QPointF(width, 104)) << coins;
    }
}

TEST_F(SmallWidgetsTest, CompanionsShowOnlyWhileTheirMarkerIsInView)
{
    QQuickItem* marker = Show(R"(ObjectCulling {
        rootDelta: parent; companions: companion
        readonly property bool shows: companion.visible
        Item { id: companion }
    })");
    EXPECT_EQ(marker->property("shows"), true);
    marker->setY(9000);
    // Visibility is worked out in a step, not when the position is set.
    Box.Step();
    EXPECT_EQ(marker->property("shows"), false);
}

} // namespace
