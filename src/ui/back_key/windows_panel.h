#pragma once

#include "platform/scene/scene_component.h"

namespace Game::GameApp {

/// Marks a window, so that the rest of the game can tell whether any is open.
class WindowsPanel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// True until 200 ms after the last window has closed, which bridges the gap between two windows.
    static bool IsOpen();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::GameApp
