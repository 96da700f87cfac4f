#pragma once

#include "platform/scene/scene_component.h"

/// Asks for a rating every `Level` levels, until the player gives one.
class GameRate : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, StartLevel, startLevel)
    PUBLISHED(int, Level, level)
    REFERENCE(QQuickItem, Panel, panel)

public:
    /// Opens the prompt when the player is at exactly the level for which it is due.
    void RateUpdate();
    Q_INVOKABLE Task<> Rate();
    Q_INVOKABLE void Close();

    /// Whether the player has rated.
    static bool Get();
    static void Set();
};
