#pragma once

#include "meta/keys/keys_system.h"
#include "meta/level_page/puzzle_system.h"

/// The level page: it starts the current level, and collects the win with which the player comes back. It must
/// start with its scene, also while the page is hidden.
class GamePuzzle : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(PuzzleSystem, Picture, puzzleSystem)
    REFERENCE(KeysSystem, ChestSystem, chestSystem)
    PUBLISHED(QString, UnlockSound, unlockSound)

    PUBLISHED(QString, LevelNumber, levelNumber)
    PUBLISHED(int, RingNumber, ringNumber)
    /// The button still names the level that was just won.
    PUBLISHED(bool, IsCollecting, isCollecting)
    /// Every level is done, and these two lines stand in place of the button.
    PUBLISHED(bool, IsCompleted, isCompleted)
    PUBLISHED(QString, CompletedText, completedText)
    PUBLISHED(QString, CompletedLevel, completedLevel)

public:
    static inline Slot<GamePuzzle> Core;

    Q_INVOKABLE Task<> StartGame();
    /// What the end of a dialog sequence with this id brings.
    Q_INVOKABLE void OnDialogCollect(int dialogId);

    /// The player's account in one line, for support.
    static QString GetGameData();

signals:
    void collectStartup();
    /// The button has opened for the next level.
    void unlocked();

private:
    void OnStart() override;

    Task<> CheckPuzzle();
    Task<> LevelCollect();
    Task<> LevelUnlock();
    /// Offers again the chest of a finished picture that the player left unopened.
    Task<> ResumePicture();
    /// The level button, or else the finished display with this second line.
    void ShowButton(const QString& completedLevel);
    void SetLevel(int level);
    void SetRings();
    static void GameCompleted();
};
