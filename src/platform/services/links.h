#pragma once

#include <QString>

namespace Platform {

/// Opens a web page, a store page or a "mailto:" or "sms:" link in another app, which sends the game to the
/// background until the player returns.
class LinksPort {
public:
    virtual ~LinksPort() = default;

    virtual void Open(const QString& /*url*/) {}
};

} // namespace Platform
