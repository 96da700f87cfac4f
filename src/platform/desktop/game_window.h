#pragma once

#include "platform/runtime.h"

#include <QQuickWindow>
#include <QTimer>

namespace Platform::Desktop {

/// The real window, which runs the frames by the machine's clock. Minimising it pauses the game.
class GameWindow final : public QQuickWindow {
public:
    /// To be called before the application object is made.
    static void ChooseRenderLoop();

    explicit GameWindow(Runtime& runtime);

private:
    void RunFrame();

    Runtime& runtime_;
    QTimer ticker_;
    std::chrono::microseconds lastFrame_;
};

} // namespace Platform::Desktop
