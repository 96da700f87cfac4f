#pragma once

#include "ui/back_key/windows_panel.h"

/// Put inside a panel, it lets the back key close that panel.
class Escape : public Game::GameApp::WindowsPanel {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)

signals:
    /// The back key has begun to close the panel.
    void escaped();
    /// The panel has been hidden, by whatever means but the end of its scene.
    void closed();

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> Close();
};

/// Put inside the modal dialog, it lets the back key answer it.
class DialogEscape : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnEnable() override;
    void OnDisable() override;
};
