// The game in its real window and on the machine's clock, visiting the menu and a level.
// Arguments: the data folder, the settings file, the date and time, and perhaps --start-only.

#include "platform/desktop/game_window.h"

#include "app/game_session.h"
#include "benchmark/probe.h"
#include "driver/campaigner.h"
#include "driver/sight.h"
#include "driver/thread_time.h"
#include "platform/audio/speaker.h"
#include "platform/device/device.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

using namespace Platform;

namespace {

void Tap(QQuickWindow& window, QPointF point)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButton held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, point, point, point, Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(static_cast<quint64>(FrameClock::RealTime() / 1ms));
        QCoreApplication::sendEvent(&window, &event);
    }
}

/// Taps the first of `controls` that can be reached, or else puts a window away, until the goal has held a while.
void TapUntil(QQuickWindow& window, QStringList controls, const std::function<bool(const Sight&)>& isThere)
{
    constexpr int CalmGlances = 8;
    const QDeadlineTimer patience(2min);
    for (int calm = 0; calm < CalmGlances; Probe::RunFor(500ms)) {
        const Sight sight(window);
        if (patience.hasExpired())
            qFatal("Stuck at %s", sight.Describe().dump().c_str());
        calm = isThere(sight) ? calm + 1 : 0;
        for (const QString& control : controls + QStringList{Campaigner::WayOut(sight)}) {
            if (const auto point = control.isEmpty() ? std::nullopt : sight.TapPoint(control)) {
                Tap(window, *point);
                break;
            }
        }
    }
}

bool IsInMenu(const Sight& sight)
{
    return !sight.Find("menu.busy") && sight.TapPoint("menu.settings");
}

bool IsInLevel(const Sight& sight)
{
    return sight.TapPoint("key.backspace").has_value();
}

/// Keeps the longest that the main thread has worked between two frames.
Task<> WatchStalls(Seconds* longest)
{
    for (;;) {
        const Seconds start = ThreadTime();
        co_await NextFrame();
        *longest = std::max(*longest, ThreadTime() - start);
    }
}

void Visit(QQuickWindow& window)
{
    TapUntil(window, {}, IsInMenu);
    Probe::WatchIdle(window, "menu");

    Seconds stall{};
    const Task<> watch = WatchStalls(&stall);
    TapUntil(window, {"level.play", "menu.play"}, IsInLevel);
    Probe::WatchIdle(window, "level");
    TapUntil(window, {"level.home"}, IsInMenu);
    watch.Cancel();
    Probe::Report("stall", stall / 1ms);
}

} // namespace

int main(int argc, char** argv)
{
    Desktop::GameWindow::ChooseRenderLoop();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    Runtime runtime({.DataFolder = arguments.value(1), .SettingsFile = arguments.value(2)});
    DeviceClock::Set(QDateTime::fromString(arguments.value(3), Qt::ISODate));
    Speaker speaker;
    Desktop::GameWindow window(runtime);
    const GameSession game(window);
    window.show();

    Probe::AwaitFrame(window, "firstFrame", [] { return Scenes::Core->LoadCount() > 0; });
    Probe::AwaitFrame(window, "menuFrame", [] { return Scenes::Core->ActiveName() == "menu"; });
    if (!arguments.contains("--start-only"))
        Visit(window);
}
