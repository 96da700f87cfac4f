/*
 * Counts the enabled windows in one number for the whole program; when it reaches 0, a short task
 * keeps IsOpen true a little longer.
 */
#include "ui/back_key/windows_panel.h"

#include "platform/device/log.h"

namespace Game::GameApp {
namespace {

int openWindows = 0;
Task<> lingering;

Task<> Linger()
{
    co_await Delay(200ms);
    Platform::Log::Info("WindowsList IsOpen: False");
}

void Count(int change)
{
    openWindows += change;
    Platform::Log::Info(QString("WindowsList: %1").arg(openWindows));
    // Any change ends a pending wait, so a window opened within it leaves no closing in the log.
    lingering.Cancel();
    if (openWindows == 0)
        lingering = Linger();
}

} // namespace

bool WindowsPanel::IsOpen()
{
    return openWindows > 0 || lingering.IsRunning();
}

void WindowsPanel::OnEnable()
{
    Count(1);
}

void WindowsPanel::OnDisable()
{
    Count(-1);
}

} // namespace Game::GameApp
