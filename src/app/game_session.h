#pragma once

#include "platform/runtime.h"
#include "platform/scene/stage.h"

/// The whole game in a window: wires the layers together and opens the first scene. The runtime must outlive it.
/// With a fault of the data folder, the window only says why.
class GameSession {
public:
    explicit GameSession(QQuickWindow& window, const std::optional<Platform::Runtime::FolderFault>& fault = {});

private:
    Platform::Stage stage_;
};
