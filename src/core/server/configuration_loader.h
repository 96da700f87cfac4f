#pragma once

#include "core/server/server_call.h"
#include "platform/time/task.h"

namespace Game::Server {

/// A server's document with its box chosen for the running version. Nothing when the text is no such document.
std::optional<ServerCALL> ReadOnlineDocument(const QString& text);

/// The shipped copy, which announces no message and no update. A text that does not read gives the defaults, and
/// an empty one nothing.
std::optional<ServerCALL> ReadOfflineDocument(const QString& text);

/// This store's online document, or else the shipped copy.
Task<std::optional<ServerCALL>> GetEvent(QString offlineContent);

} // namespace Game::Server
