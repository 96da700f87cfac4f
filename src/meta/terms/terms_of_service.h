#pragma once

#include "platform/scene/scene_component.h"

namespace Game::GameApp {

/// The first scene's consent gate. It asks once, and only where the store requires it; otherwise it passes on.
class TermsOfService : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, ServicePanel, servicePanel)
    PUBLISHED(bool, Accepted, accepted)

public:
    Q_INVOKABLE void StartPlaying();
    Q_INVOKABLE void TermsConditions();
    Q_INVOKABLE void PrivacyPolicy();

private:
    void OnCreated() override;

    Task<> Startup(Seconds delay);
    void StartGame();

    Task<> leaving_;
};

} // namespace Game::GameApp
