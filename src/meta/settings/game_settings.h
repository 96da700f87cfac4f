#pragma once

#include "platform/scene/scene_component.h"

/// The settings panel. There is one for the whole process, above both main scenes.
class GameSettings : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Setting, setting)
    REFERENCE(QQuickItem, Creators, creators)
    PUBLISHED(bool, MusicOn, music, true)
    PUBLISHED(bool, SoundOn, sound, true)
    PUBLISHED(QString, Version, version)
    /// Whether the update button, the restart row and the row of the maker's other apps show.
    PUBLISHED(bool, Update, updatePending)
    PUBLISHED(bool, RestartRow, restartGame)
    PUBLISHED(bool, KorvoGamesApp, korvoGamesApp)
    /// Whether the free-coins row shows: only the menu has that panel.
    PUBLISHED(bool, FreeCoinsRow, freeCoinsRow)

public:
    static inline Slot<GameSettings> Core;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void CreatorsOpen();
    Q_INVOKABLE void CreatorsClose();

    /// Each applies its stored switch to the sound service and the panel, and tells whether it is on.
    bool GetMusic();
    bool GetSound();
    Q_INVOKABLE void SetMusic(bool on);
    Q_INVOKABLE void SetSound(bool on);

    /// A level may be restarted once between two daily bonuses, and a word guess never.
    static bool GetRestartGame();
    static void DeleteRestartGame();
    void RestartGameLevel(bool active) { SetRestartRow(active); }
    Q_INVOKABLE Task<> RestartGameRun();

    /// Leaves for the free-coins panel.
    Q_INVOKABLE void OnCloud();
    Q_INVOKABLE void OnUpdate();
    Q_INVOKABLE void OnApp();
    Q_INVOKABLE void OnRate();
    Q_INVOKABLE void OnBrintel() { OpenOtherApp("Brintel"); }
    Q_INVOKABLE void OnTorvile() { OpenOtherApp("Torvile"); }
    Q_INVOKABLE void OnNolvaHarbor() { OpenOtherApp("NolvaHarbor"); }
    Q_INVOKABLE void OnPellucast() { OpenOtherApp("Pellucast"); }
    Q_INVOKABLE void OnMistlarken() { OpenOtherApp("Mistlarken"); }

    // The ways into the share panel.
    Q_INVOKABLE static void GameSahre();
    Q_INVOKABLE static void GameSahreInvite();
    static void GameSahreInviteStory();
    static void GameFriendsSahre(const QString& code);
    static void GamePasswordStatsSahre();

    Q_INVOKABLE void ContactByGeneral();
    Q_INVOKABLE void ContactByShop(const QString& id);

private:
    void OnCreated() override;
    void OnStart() override;

    Task<> Refresh();
    void Setup();
    void SaveRestartGame();
    static void OpenOtherApp(const QString& name);
    static void ContactUs(const QString& email, const QString& name, const QString& body);
};
