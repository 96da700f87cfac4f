/*
 * Measures the top inset when created and stores the resulting margins on the shared Display.
 */
#include "ui/display/screen_safe_area.h"

#include "platform/device/port.h"
#include "platform/scene/display.h"
#include "platform/services/screen.h"
#include "ui/display/screen_rules.h"

namespace Game::GameProcess {

void ScreenSafeArea::OnCreated()
{
    Platform::Display* display = Platform::Display::Instance();
    // SafeMargins works in pixels, so its result is divided by the pixels per unit before Display
    // gets it.
    const QMarginsF margins =
        SafeMargins(Port<Platform::ScreenPort>()->TopInset(), {DownSupport(), MoreArea(), RatioArea()}) /
        display->PixelsPerUnit();
    display->SetSafeTop(margins.top());
    display->SetSafeBottom(margins.bottom());
}

} // namespace Game::GameProcess
