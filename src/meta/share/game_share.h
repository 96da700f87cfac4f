#pragma once

#include "meta/share/native_share.h"
#include "platform/data/own_files.h"
#include "platform/scene/scene_component.h"

/// Shares with the text and link of the remote configuration, and reports how it went.
class GameShare : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto Logo = Platform::OwnFiles::GameLogo;
    static inline Slot<GameShare> Core;

    // `detail` goes before the share text.
    /// Sends a capture of the screen.
    Task<> ShareLevel(Game::Share::Target target, QString detail = {});
    /// Sends a logo: the game's own unless another is named.
    Task<> ShareGame(Game::Share::Target target, QString logo = {}, QString detail = {});

private:
    void OnCreated() override;
    void OnStart() override;

    void UpdateShare(const QString& detail);

    Game::Share::GameShare shareApp_;
    /// The last text that the remote configuration gave, and its link.
    QString text_;
    QString url_;
};
