#pragma once

#include "meta/share/share_target.h"
#include "platform/data/own_files.h"
#include "platform/services/share_sheet.h"
#include "platform/time/task.h"

namespace Game::Share {

/// One share: it writes the picture into the data folder and hands it to the share sheet.
class ShareApp final : public QObject {
public:
    QString Logo = Platform::OwnFiles::GameLogo; ///< The logo's resource, and the stem of every file written.
    QString Name;
    QString Subject;
    QString Description;
    Game::Share::Target Target = Target::AllApp;
    Platform::ShareRequest::Handler Callback;

    // True once the sheet is shown. Nothing is shared when the picture could not be made.
    Task<bool> ShareScreen();
    Task<bool> ShareLogo();

    /// The target's Android package; empty for those that the player picks in the chooser.
    static QString GetTraget(Game::Share::Target target);

private:
    // Each gives the file that it wrote.
    std::optional<QString> GetScreen();
    std::optional<QString> WriteLogo() const;

    Task<bool> Share(std::optional<QString> file);

    QString lastCapture_;
};

} // namespace Game::Share
