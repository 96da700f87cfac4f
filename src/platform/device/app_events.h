#pragma once

#include <QObject>

namespace Platform {

/// What happens to the game as a whole.
class AppEvents final : public QObject {
    Q_OBJECT

public:
    static AppEvents* Instance();

    bool IsPaused() const { return isPaused_; }
    /// Sends the game to the background or brings it back.
    void SetPaused(bool paused);

    /// Asks for the game to end after this frame.
    void Quit() { emit QuitRequested(); }

signals:
    void Paused();
    void Resumed();
    void BackPressed();
    /// A character key was pressed while no text field had the keyboard.
    void KeyTyped(const QString& text);
    /// Every component of the new scene has been created and started.
    void SceneLoaded(int buildIndex);

    void QuitRequested();
    /// The game is ending and its scenes still stand.
    void Quitting();
    /// Scenes and tasks are gone and have settled what they owed: the last moment to write something down.
    void Closing();

private:
    bool isPaused_ = false;
};

} // namespace Platform
