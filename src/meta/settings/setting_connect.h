/*
 * Declares a panel that shows the app's version and offers a contact action.
 */
#pragma once

#include "platform/scene/scene_component.h"

/// The small support panel.
class SettingConnect : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Version, version)

public:
    Q_INVOKABLE void ContactUs();

private:
    void OnEnable() override;
};
