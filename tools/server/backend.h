#pragma once

#include "server/files.h"
#include "server/local_server.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace Server {

/// What the endpoints work with: the settings, the packed content, the clock and the stored state.
class Backend {
public:
    explicit Backend(const LocalServer::Options& options);

    const Json& Settings() const { return settings_; }
    /// Enters a server's addresses and certificate into the settings.
    void Announce(const Json& changes) { settings_.merge_patch(changes); }

    std::filesystem::path StaticFiles() const { return content_ / "static"; }
    std::filesystem::path Pools() const { return content_ / "pools"; }

    QDateTime Now() const { return heldTime_.value_or(QDateTime::currentDateTime()); }
    void HoldTime(const QDateTime& now) { heldTime_ = now; }
    QRandomGenerator& Random() { return random_; }

    /// The object stored under `name`; empty at first.
    Json Load(const std::string& name) const;
    void Save(const std::string& name, const Json& state);
    /// Adds a dated line to the journal `name`.
    void Record(const std::string& name, Json entry);
    void Mail(const std::string& address, const std::string& code);

private:
    Json settings_;
    std::filesystem::path content_;
    std::filesystem::path data_;
    std::function<void(const std::string&)> print_;
    std::optional<QDateTime> heldTime_;
    QRandomGenerator random_;
};

/// A moment as every endpoint writes it.
std::string TimeText(const QDateTime& time);

} // namespace Server
