/*
 * Applies the display settings when the first such object of the run starts; later ones return at
 * once, whatever their own settings are.
 */
#include "ui/display/screen_process.h"

#include "core/utility/device_info.h"
#include "platform/device/port.h"
#include "platform/scene/display.h"
#include "platform/services/screen.h"
#include "ui/display/screen_rules.h"

namespace Game::GameProcess {
namespace {

constexpr int LastLowMemoryApiLevel = 27;

// Kept outside the class, so it outlives the object and its scene.
bool itWasProcessed = false;

} // namespace

void ScreenProcess::OnStart()
{
    if (std::exchange(itWasProcessed, true))
        return;

    Utility::SetFrame(FixedTargetFrameRate() ? Utility::FrameRateType::Free : Utility::FrameRateType::Align);
    if (LowMemoryByAPILevel()) {
        // Level 27 is lowered and 28 is not; a level below 1 is ignored. This overwrites the
        // published setting, so it must come before the resolution is read below.
        if (const int level = Utility::GetAPILevel(); level >= 1 && level <= LastLowMemoryApiLevel)
            SetScreenResolution(SCREEN_1280);
    }

    const Port<Platform::ScreenPort> screen;
    // The enum's value serves directly as the height limit in pixels.
    if (ScreenResolution() != NONE)
        screen->SetResolution(ReducedResolution(Platform::Display::Instance()->PixelSize(), ScreenResolution()));
    if (SleepTimeoutNeverSleep())
        screen->NeverSleep();
}

} // namespace Game::GameProcess
