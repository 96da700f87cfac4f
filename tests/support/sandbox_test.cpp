/*
 * Sets up and tears down the surroundings of a test that runs in this process. The stage is made
 * at most once, by UseScenes or else by the first Show.
 */
#include "support/sandbox_test.h"

#include "core/time/steady_clock.h"
#include "platform/device/device.h"
#include "platform/device/journal.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"

SandboxTest::SandboxTest() : Box({.DataFolder = Folder.path(), .Now = QDateTime({2025, 3, 3}, {14, 37, 10})})
{
    Platform::Log::SetEnabled(true);
}

SandboxTest::~SandboxTest()
{
    // The stage stands on the box's window, so it goes first; reading the journal afterwards also
    // catches a fault logged while the scene is torn down.
    stage_.reset();
    EXPECT_THAT(Events().Matching("fault"), testing::IsEmpty());
}

void SandboxTest::UseScenes(std::vector<Platform::SceneEntry> scenes)
{
    if (stage_)
        throw std::logic_error("The stage has been made");
    stage_.emplace(Box.Window(), std::move(scenes));
}

QQuickItem* SandboxTest::Show(const QString& qml)
{
    // Without UseScenes the stage gets an empty scene list, and a later UseScenes throws.
    if (!stage_)
        stage_.emplace(Box.Window(), std::vector<Platform::SceneEntry>());

    QString imports = "import QtQuick;";
    for (const char* layer : {"Platform", "Core", "Ui", "Play", "Meta", "Shop", "Daily"})
        imports += QString("import Velmorinta.%1;").arg(layer);
    QQmlComponent source(&stage_->Engine());
    source.setData((imports + qml).toUtf8(), QUrl("qrc:/test.qml"));
    QQuickItem* item = Instantiate(&source, Platform::Display::Instance()->Canvas());
    Box.Step();
    return item;
}

void SandboxTest::StepBack(TimeSpan span)
{
    Box.SetNow(Platform::DeviceClock::Now().addMSecs(-span / 1ms));
    Game::Utility::SteadyClock::UpdateOffset();
}

EventLog& SandboxTest::Events()
{
    // Journal entries are added to those already gathered, so earlier ones stay in the result.
    events_.Append(Platform::Journal::Take());
    return events_;
}
