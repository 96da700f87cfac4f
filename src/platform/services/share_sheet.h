#pragma once

#include <QString>

#include <functional>

namespace Platform {

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareRequest {
    using Handler = std::function<void(ShareResult result, const QString& chosenApp)>;

    QString File;
    QString Title;
    QString Subject;
    QString Text;
    QString Package; ///< Empty: the player chooses among all apps.
    Handler Callback;
};

/// Hands a picture and a text to another app, which sends the game to the background until the player returns.
class ShareSheetPort {
public:
    virtual ~ShareSheetPort() = default;

    /// False when the sheet could not be shown. What the player did with it goes to the request's callback.
    virtual bool Show(const ShareRequest& /*request*/) { return false; }
};

} // namespace Platform
