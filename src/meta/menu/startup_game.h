#pragma once

#include "meta/settings/game_settings.h"

/// Presents the maker's other games, once on each device, a second after it is first shown.
class StartupGame : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameSettings* settings READ Settings NOTIFY settingsChanged FINAL)

    REFERENCE(QQuickItem, DisplayOtherGames, displayOtherGames)

signals:
    void settingsChanged();

private:
    void OnStart() override;

    Task<> ShowOnce();
    static GameSettings* Settings() { return GameSettings::Core.Get(); }
};
