#pragma once

#include "platform/scene/scene_component.h"

/// Drops a button's click once the pointer has strayed from where it was pressed, in any direction.
/// A list takes the pointer away by itself, but only along its own axis.
class CustomButtonDragThreshold : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Button, button)
    /// In screen pixels.
    PUBLISHED(double, DragThreshold, dragThreshold, 10)

private:
    void OnCreated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointF startPosition_;
    bool dragOccurred_ = false;
};

/// Keeps every list still until the pointer has moved far enough, so that an unsteady tap still reaches its button.
class CustomScrollRectDrag : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// In screen pixels.
    PUBLISHED(double, DragThreshold, dragThreshold, 10)

private:
    void OnCreated() override;
    void Apply() const;
};
