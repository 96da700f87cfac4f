/*
 * Runs components in QML scenes and compares the order of their lifecycle calls with a written
 * trace, then checks tapping, typed text and key commands. A probe component appends its calls to
 * one list shared by the tests that use it. Reading that list empties it, so an expectation covers
 * just what happened since the last read.
 */
#include "driver/sight.h"
#include "platform/data/files.h"
#include "platform/device/app_events.h"
#include "platform/scene/scene_component.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;

QStringList trace;

QString TakeTrace()
{
    return std::exchange(trace, {}).join(", ");
}

class Probe : public SceneComponent {
public:
    static inline Slot<Probe> Core;

private:
    void Note(const QString& call) const { trace << objectName() + ' ' + call; }

    // The guard reports when the coroutine ends, by cancellation or by running out. It looks at
    // the slot at that moment, so "settled" also proves that the slot still held the probe. The
    // hour is longer than these tests wait, so "resumed" is absent from the expected traces.
    Task<> OweUntilCancelled()
    {
        const auto settle = qScopeGuard([this] { Note(Core ? "settled" : "settled too late"); });
        co_await Delay(1h);
        Note("resumed");
    }

    void OnCreated() override
    {
        Core = this;
        Note("created");
        OweUntilCancelled();
    }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnDisable() override { Note("disabled"); }
    void OnPause() override { Note("paused"); }
    void OnDestroy() override { Note("destroyed"); }
};

class Components : public SandboxTest {
protected:
    Components() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }

    QUrl SceneFile(const QString& name, const QByteArray& body)
    {
        const QString file = Folder.filePath(name + ".qml");
        ReplaceFile(file, "import QtQuick; import Probes; Item {" + body + "}");
        return QUrl::fromLocalFile(file);
    }
};

TEST_F(Components, AreAllCreatedBeforeAnyStartsAndEndBeforeTheNextScene)
{
    const QUrl kept = SceneFile("Kept", "Probe { objectName: 'kept' }");
    const Stage stage(
        Box.Window(),
        {{"first", SceneFile("First", "Probe { objectName: 'a' } Probe { objectName: 'b'; visible: false }"), kept},
         {"second", SceneFile("Second", "Probe { objectName: 'c' }"), kept}});

    Await(Scenes::Core->Load(0));
    // The invisible b is created but neither enabled nor started. Creation finishes for the whole
    // set before the first enabling, and enabling before the first start.
    EXPECT_EQ(TakeTrace(), "kept created, a created, b created, kept enabled, a enabled, kept started, a started");

    Await(Scenes::Core->LoadAsync(1));
    // Both stages list the same Kept file, so it is neither ended nor created again. Since b was
    // never enabled, it is destroyed without a "disabled".
    EXPECT_EQ(TakeTrace(),
              "a settled, a disabled, a destroyed, b settled, b destroyed, c created, c enabled, c started");

    AppEvents::Instance()->SetPaused(true);
    EXPECT_EQ(TakeTrace(), "kept paused, c paused");
}

TEST_F(Components, FollowTheirParentsVisibilityAndLeaveTheirSlot)
{
    QQuickItem* parent = Show("import Probes; Item { Probe { objectName: 'a' } }");
    TakeTrace();

    // Hiding and showing again repeats disabling and enabling, but "started" does not come a
    // second time.
    Reactivate(parent);
    EXPECT_EQ(TakeTrace(), "a disabled, a enabled");

    Destroy(parent);
    EXPECT_FALSE(Probe::Core);
    Wait(1s);
    EXPECT_EQ(TakeTrace(), "a settled, a disabled, a destroyed");
}

TEST_F(Components, EndWhileWholeWhenARepeaterDropsThem)
{
    // The alias exposes the repeater's model on the root item, so that the test can drop the row
    // from outside by setting it to 0.
    QQuickItem* list = Show(R"(import Probes; Item {
        property alias rows: rows.model
        Repeater { id: rows; model: 1; Item { Probe { objectName: 'a' } } }
    })");
    EXPECT_EQ(TakeTrace(), "a created, a enabled, a started");

    list->setProperty("rows", 0);
    Wait(1s);
    // The order is left open here, but "settled" instead of "settled too late" still requires the
    // task to end before the slot is emptied.
    EXPECT_THAT(TakeTrace().split(", "), testing::UnorderedElementsAre("a settled", "a disabled", "a destroyed"));
}

TEST_F(Components, NameTheReferenceThatASceneForgot)
{
    EXPECT_THAT([this] { Show("Item { required property Item cursor }"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cursor")));
}

TEST_F(Components, CannotBeTappedWhenCoveredOrDisabled)
{
    QQuickItem* screen = Show(R"(Item {
        id: screen
        property int taps
        property alias covered: cover.visible
        anchors.fill: parent
        Button { objectName: "on"; onClicked: screen.taps++ }
        Button { objectName: "off"; y: 400; enabled: false }
        FadeGroup { id: cover }
    })");
    Finger.Tap("on");
    EXPECT_FALSE(Sight(Box.Window()).TapPoint("off"));

    screen->setProperty("covered", true);
    EXPECT_FALSE(Sight(Box.Window()).TapPoint("on"));
    // This taps a bare point, without looking up a button first. The count stays at the 1 from the
    // first tap.
    Finger.Tap(QPointF(50, 20));
    EXPECT_EQ(screen->property("taps").toInt(), 1);
}

TEST_F(Components, ANumberFieldTakesPersianDigitsAndNoLetters)
{
    QQuickItem* field = Show("TextField { objectName: 'code'; contentType: TextField.Integer }");
    // Persian digits arrive as ASCII ones and the x is dropped.
    Finger.Input("code", "۱x2۹");
    EXPECT_EQ(field->property("text").toString(), "129");
}

TEST_F(Components, AKeyTypedIntoAFieldIsNoCommand)
{
    QQuickItem* field = Show("TextField { objectName: 'code' }");
    QStringList commands;
    // As the context object, this ends the connection when it is destroyed. It is declared after
    // the list, so it goes first and the lambda cannot write to a dead list.
    const QObject listener;
    QObject::connect(AppEvents::Instance(), &AppEvents::KeyTyped, &listener,
                     [&commands](const QString& key) { commands << key; });
    Finger.Input("code", "ur");
    EXPECT_THAT(commands, testing::IsEmpty());

    field->setVisible(false);
    Finger.Press(Qt::Key_R, "r");
    EXPECT_THAT(commands, testing::ElementsAre("r"));
}

} // namespace
