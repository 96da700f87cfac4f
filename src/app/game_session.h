#pragma once

#include "platform/scene/stage.h"

/// The whole game in a window: wires the layers together and opens the first scene. The runtime must outlive it.
class GameSession {
public:
    explicit GameSession(QQuickWindow& window);

private:
    Platform::Stage stage_;
};
