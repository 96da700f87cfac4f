#pragma once

#include "platform/scene/scene_component.h"

/// Brings the second analytics service up, after asking for tracking permission where the platform wants that.
class AnalyticsInit : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

protected:
    void OnStart() override;
};
