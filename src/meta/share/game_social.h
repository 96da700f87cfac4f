#pragma once

#include "meta/share/share_target.h"
#include "platform/scene/scene_component.h"

/// The share panel, with a button for each app. There is one for the whole process, above both main scenes; where
/// there is none, its class-wide operations do nothing.
class GameSocial : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, SocialPanel, socialPanel)
    PUBLISHED(QString, SocialTitle, socialTitle)
    PUBLISHED(QString, ButtonText, buttonText)

public:
    /// A game share sends a logo, and a level share a capture of the screen.
    enum class Kind { Game, Level };

    static constexpr auto SendLabel = "ارسـال";
    static inline Slot<GameSocial> Core;

    /// Opens the panel. `text` goes before the share text; the title and button label not given are the kind's own.
    static void Open(Kind kind, const QString& text = {});
    static void Open(Kind kind, const QString& title, const QString& text, const QString& button = {});
    static bool IsOpen();
    /// The picture of the next game share; empty for the game's logo.
    static void SetLogo(const QString& name = {});
    /// A plea for help with a clue, at random.
    static QString GetAsk();

    Q_INVOKABLE void Close();
    Q_INVOKABLE void WhatsApp() { Call(Game::Share::Target::WhatsApp); }
    Q_INVOKABLE void Telegram() { Call(Game::Share::Target::Telegram); }
    Q_INVOKABLE void Instagram() { Call(Game::Share::Target::Instagram); }
    Q_INVOKABLE void MoreApps() { Call(Game::Share::Target::AllApp); }
    Q_INVOKABLE void SMS() { Call(Game::Share::Target::SMS); }
    Q_INVOKABLE void Email() { Call(Game::Share::Target::Email); }

private:
    void OnCreated() override;

    void Call(Game::Share::Target target);
    Task<> ShareScreen(Game::Share::Target target);

    Kind kind_ = Kind::Game;
    QString logoName_;
    QString extraText_;
    Task<> screenShare_;
};
