/*
 * Checks that a text written to a hidden widget stays off its label until the widget is shown
 * again. Both widgets are built from a line of QML, take their text through the same property, and
 * go through the same three steps: write while visible, write while hidden, show.
 */
#include "platform/widgets/label.h"
#include "support/sandbox_test.h"

namespace {

using CountdownLabels = SandboxTest;

/// The label that shows the item's text.
const Platform::Label* Shown(const QQuickItem& item)
{
    const QList labels = item.findChildren<Platform::Label*>();
    // A label named clock wins over the others. Without one the first label is taken, and value(0)
    // yields null when there is none, which the test asserts against.
    const auto named = std::ranges::find(labels, "clock", &QObject::objectName);
    return named != labels.end() ? *named : labels.value(0);
}

TEST_F(CountdownLabels, KeepTheirLastTextWhileHiddenAndCatchUpWhenShown)
{
    for (const char* qml : {"CaptionPlate {}", "LadderClock { name: 'clock' }"}) {
        SCOPED_TRACE(qml);
        QQuickItem* item = Show(qml);
        const Platform::Label* label = Shown(*item);
        ASSERT_TRUE(label);

        item->setProperty("text", "1:00");
        Wait(20ms);
        EXPECT_EQ(label->Text(), "1:00");

        item->setVisible(false);
        item->setProperty("text", "0:59");
        Wait(20ms);
        EXPECT_EQ(label->Text(), "1:00");

        item->setVisible(true);
        Wait(20ms);
        EXPECT_EQ(label->Text(), "0:59");
    }
}

} // namespace
