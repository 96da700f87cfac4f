#pragma once

#include "platform/scene/scene_component.h"

namespace Game::GameProcess {

/// Sets the frame rate, the resolution and the screen's sleep, once a run.
class ScreenProcess : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The greatest height to render at.
    enum ScreenSize { NONE = 0, SCREEN_1280 = 1280, SCREEN_1920 = 1920 };
    Q_ENUM(ScreenSize)

    /// As many frames as the device can make, in place of 60 a second.
    PUBLISHED(bool, FixedTargetFrameRate, fixedTargetFrameRate, true)
    /// Old Android versions get the lowest resolution.
    PUBLISHED(bool, LowMemoryByAPILevel, lowMemoryByAPILevel, true)
    PUBLISHED(ScreenSize, ScreenResolution, screenResolution, NONE)
    PUBLISHED(bool, SleepTimeoutNeverSleep, sleepTimeoutNeverSleep)

private:
    void OnStart() override;
};

} // namespace Game::GameProcess
