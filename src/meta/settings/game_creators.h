#pragma once

#include "platform/scene/scene_component.h"

/// What the credits page says of this build.
class GameCreators : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Email, email)
    PUBLISHED(QString, Version, version)

private:
    void OnStart() override;
};
