#pragma once

#include "platform/scene/scenes.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace Platform {

/// Fills a window with the canvas and its scenes, and passes on the window's keys. Destroying it quits the game in
/// good order.
class Stage final : public QObject {
public:
    Stage(QQuickWindow& window, std::vector<SceneEntry> scenes);
    ~Stage() override;

    QQmlEngine& Engine() { return engine_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickWindow& window_;
    QQmlEngine engine_;
    QQuickItem canvas_;
    Scenes scenes_;
};

} // namespace Platform
