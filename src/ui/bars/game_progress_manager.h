#pragma once

#include "platform/scene/scene_component.h"

namespace Game::UI {

/// Marks the item that holds a scene's bars.
class GameProgressManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<GameProgressManager> Core;

private:
    void OnCreated() override { Core = this; }
};

} // namespace Game::UI
