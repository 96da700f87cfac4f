/*
 * Drives the game from a timer on the window's event loop: each tick passes the time since the
 * last one to the runtime, then adjusts the timer to the wanted frame rate. The window also turns
 * minimising into a pause and a quit request into closing.
 */
#include "platform/desktop/game_window.h"

#include "platform/desktop/machine.h"
#include "platform/device/app_events.h"
#include "platform/scene/display.h"
#include "platform/time/frame_clock.h"
#include "platform/widgets/sprites.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace Platform::Desktop {

void GameWindow::ChooseRenderLoop()
{
    // The threaded loop would put its own animation driver in place of the frame clock's.
    qputenv("QSG_RENDER_LOOP", "basic");
}

GameWindow::GameWindow(Runtime& runtime) : runtime_(runtime), lastFrame_(Uptime())
{
    // Nine tenths of the free screen height, at most 1120: 1000 free pixels give 900, while 1440
    // would give 1296 and is held to 1120. The width follows from the display's proportions.
    const int height = std::min(1120, screen()->availableGeometry().height() * 9 / 10);
    resize(qRound(height * Display::Width / Display::LeastHeight), height);
    setMinimumSize({225, 400});
    setTitle(QGuiApplication::applicationDisplayName());
    setIcon(QPixmap::fromImage(Sprites::Render("art/logo", {128, 128})));

    connect(this, &QWindow::windowStateChanged, this,
            [](Qt::WindowState state) { AppEvents::Instance()->SetPaused(state == Qt::WindowMinimized); });
    // Queued, so that the window closes from the event loop and not in the middle of the frame
    // that asked to quit.
    connect(AppEvents::Instance(), &AppEvents::QuitRequested, this, &QWindow::close, Qt::QueuedConnection);
    connect(&ticker_, &QTimer::timeout, this, &GameWindow::RunFrame);
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.start();
}

void GameWindow::RunFrame()
{
    const auto now = Uptime();
    runtime_.RunFrame(now - std::exchange(lastFrame_, now));

    // Whole milliseconds, so 60 frames a second give 16. Setting the interval restarts a running
    // timer, hence only on a change.
    if (const int interval = 1000 / FrameClock::TargetFrameRate(); interval != ticker_.interval())
        ticker_.setInterval(interval);
}

} // namespace Platform::Desktop
