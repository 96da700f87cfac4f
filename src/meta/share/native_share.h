#pragma once

#include "meta/share/share_app.h"

namespace Game::Share {

/// Puts the text of a share together and sends it with a capture of the screen or a logo.
class GameShare {
public:
    /// Stands in for an empty `ShareTEXT`.
    static const QString DefaultText;

    QString FileName; ///< The logo's resource.
    QString GameName;
    QString ShareTEXT;
    QString ShareURL;
    QString OfflineURL; ///< Stands in for an empty `ShareURL`.
    ShareApp NewShare;

    void Setup();
    void Update(const QString& text, const QString& url);
    /// Writes the text and the link into `NewShare`.
    void Load();
    static QString GetEmoji(const QString& text);

    // True once the share sheet is shown; `callback` hears what the player did with it.
    Task<bool> Screen(Target target, Platform::ShareRequest::Handler callback = {});
    Task<bool> Logo(Target target, Platform::ShareRequest::Handler callback = {});

    void Sms();
    void Email();

private:
    void Prepare(Target target, Platform::ShareRequest::Handler callback);
};

} // namespace Game::Share
