#pragma once

#include "platform/data/json.h"
#include "platform/data/prefs.h"

namespace Game::Store {

/// The entries of a profile, in the order in which they were first put, and their encrypted text.
class ProfileMap {
public:
    using Value = Platform::Prefs::Value;

    /// Nothing unless the text decrypts under this client id to a JSON object.
    static std::optional<ProfileMap> Decrypt(const QString& clientId, const QString& text);
    std::optional<QString> Encrypt(const QString& clientId) const;

    /// The store's edition when the map was taken for the file, so that the newer of the two copies can be known; 0
    /// for a file of an older version. Kept in the text, yet no entry.
    int Edition() const { return edition_; }
    void SetEdition(int edition) { edition_ = edition; }

    bool IsEmpty() const { return entries_.empty(); }
    bool Contains(const QString& key) const { return entries_.contains(key.toStdString()); }
    /// Nothing also for an integer too wide for the key-value store.
    std::optional<Value> Get(const QString& key) const;
    /// Without a value, removes the entry.
    void Put(const QString& key, const std::optional<Value>& value);

    /// All but the integers that are too wide for the key-value store.
    std::vector<std::pair<QString, Value>> Entries() const;

    bool operator==(const ProfileMap&) const = default;

private:
    Json entries_ = Json::object();
    int edition_ = 0;
};

} // namespace Game::Store
