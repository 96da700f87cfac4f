#pragma once

#include "platform/scene/scene_component.h"

/// Sizes an effect to the thing that it belongs to. The look is drawn at `DefaultRect` inside a `Fitted`.
class FixedScale : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, StartupRun, startupRun)
    PUBLISHED(QSizeF, DefaultRect, defaultRect, 160, 160)
    /// The scale of the look on each axis.
    PUBLISHED(QPointF, Fit, fit, 1, 1)

public:
    /// Takes the size of `root`. Null leaves the size as it is.
    Q_INVOKABLE void FitTo(QQuickItem* root);
    void Fixed();

private:
    void OnStart() override;

    QPointer<QQuickItem> root_;
};
