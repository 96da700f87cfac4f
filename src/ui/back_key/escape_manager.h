#pragma once

#include "platform/scene/scene_component.h"
#include "ui/shell/hold.h"

/// Answers the back key in its scene: it closes the newest window, or else asks whether to leave.
class EscapeManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Read only in the level scene: the key asks about quitting, not about leaving the level.
    PUBLISHED(bool, MainMenu, mainMenu, true)
    PUBLISHED(bool, Level, level)

public:
    /// Blocks the key. Prefer `Pause`, which cannot be left raised.
    static inline bool PauseEscape = false;

    /// Blocks the key for as long as any such hold lasts.
    static Hold Pause();
    static bool IsPaused();
    /// Makes the key live again after a press whose window has not closed.
    static void Restart();

    // The stack of open windows, which each scene begins empty.
    static void Add(const QObject* window, std::function<void()> close);
    static void Remove(const QObject* window);

private:
    void OnCreated() override;
    void HandlePress();
    void AskToLeave() const;
};
