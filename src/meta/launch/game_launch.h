#pragma once

#include "platform/scene/scene_component.h"

/// The entry of both main scenes, and the small operations that their buttons share.
class GameLaunch : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<GameLaunch> Core;

    /// Runs once, before any scene: the services that open the profile need the secret.
    static void SetUpProcess();
    /// Deletes, once on each device, the keys whose contents older versions wrote differently.
    static void RestartContentInUpdate();

    /// Leaves the level for the menu.
    Q_INVOKABLE static void MainMenu();
    /// Turns the menu to its first page.
    Q_INVOKABLE static void HomeMenu();
    Q_INVOKABLE static void OpenShop();
    Q_INVOKABLE static void Setting();
    /// Shares the screen as it is, to any app.
    Q_INVOKABLE static void LevelShare();
    Q_INVOKABLE static void CloseCanvas(QQuickItem* panel);

private:
    void OnCreated() override;
    void OnStart() override;

    Task<> Launch();
};
