#pragma once

#include "platform/scene/scene_component.h"

/// Measures the frame time for an overlay, while it is shown.
class ShowFPS : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Text, text)

private:
    void OnEnable() override;
    void OnFrame() override;

    Seconds lastFrame_{};
    Seconds deltaTime_{};
};
