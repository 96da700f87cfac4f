#pragma once

#include "platform/scene/scene_component.h"

namespace Game::GameApp {

/// Put inside a panel, it fades the panel in when that is shown and stacks it in the scene's `GameEscape`.
class EscapeScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)
    /// While this panel is on top the key does nothing.
    PUBLISHED(bool, IsBlocked, isBlocked)
    /// The key hides the panel.
    PUBLISHED(bool, HideAfterRemove, hideAfterRemove, true)
    /// Once closed, the panel opens again when the next panel closes.
    PUBLISHED(bool, KeepHistory, keepHistory)
    /// Opening the panel hides the shared background.
    PUBLISHED(bool, BackgroundIsOff, backgroundIsOff)

public:
    Q_INVOKABLE void Close();

signals:
    /// The key has acted on this panel.
    void callback();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A second stack of panels for the back key, which also drives a background that they share. It takes the same
/// presses as `EscapeManager`, so a scene holds one or the other.
class GameEscape : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, IsDebug, isDebug)

public:
    static inline Slot<GameEscape> Core;

    void Add(EscapeScript* panel);
    void Remove(EscapeScript* panel);
    bool IsOpen() const { return !escape_.empty(); }
    /// What the key does to the top panel.
    Q_INVOKABLE void Close();

signals:
    void backgroundOpenCallback();
    void backgroundCloseCallback();
    /// The key has acted on a panel.
    void callback();
    /// The key was pressed with no panel open.
    void callbackEmpty();

private:
    void OnCreated() override;
    void HandlePress();
    void RequestBackground(bool isOpen, bool forceOff);
    Task<> SetBackground(bool isOpen, bool forceOff);
    void Debug(const QString& text) const;

    QList<QPointer<EscapeScript>> escape_;
    QList<QPointer<EscapeScript>> keepHistoryEscape_;
    Seconds escapeTimer_{};
    Task<> backgroundRequest_;
};

} // namespace Game::GameApp
