#pragma once

#include <QString>

/// The menu's panels that also open over a level.
class LevelMenuPort {
public:
    virtual ~LevelMenuPort() = default;

    /// A level has opened: the settings panel shows its restart row if a restart is left.
    virtual void OfferRestart() {}
    /// Opens the share panel for this level, with the default logo and the text that asks for help.
    virtual void AskFriends(const QString& /*title*/, const QString& /*button*/) {}
};
