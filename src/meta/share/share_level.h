#pragma once

#include "platform/scene/scene_component.h"

/// Suggests asking friends for help when the player keeps typing wrong answers.
class ShareLevel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// The prompt. Its view plays it from the beginning at each showing.
    REFERENCE(QQuickItem, Event, prompt)

public:
    Q_INVOKABLE Task<> Open();

private:
    void OnStart() override;

    Task<> WatchTyping();
};
