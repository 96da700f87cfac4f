#include "platform/device/app_events.h"

#include "platform/data/prefs.h"
#include "platform/time/frame_clock.h"

namespace Platform {

AppEvents* AppEvents::Instance()
{
    static AppEvents events;
    return &events;
}

void AppEvents::SetPaused(bool paused)
{
    if (std::exchange(isPaused_, paused) == paused)
        return;
    FrameClock::SetPaused(paused);
    if (paused) {
        emit Paused();
        // A game in the background may be ended without another frame.
        Prefs::Commit();
    } else {
        emit Resumed();
    }
}

} // namespace Platform
