#pragma once

#include "core/store/profile_keystore.h"
#include "platform/data/prefs.h"
#include "platform/time/task.h"

#include <functional>

/// A second copy of every important setting in the encrypted file "database.bytes", whose text is also what cloud
/// save carries. For the main thread; the file and its cipher are worked on elsewhere.
namespace Game::Store::GameProfile {

/// Called on the main thread after every whole-file write, with the file's text and true.
inline std::function<void(const QString& text, bool important)> WriteCallback;

/// Whether this start found the store gone, set aside or without a row while the installation's id or profile was
/// still there: the same player, who goes on from the profile. A folder with neither is a new player's.
bool IsStoreLost();

/// 32 hexadecimal digits, made once per installation.
QString ClientID();

/// Loads the file, or else seeds the profile from these keys. Writes made until then are held.
Task<> Init(std::vector<ProfileKeystore::KeyType> keys = {});

/// The owner of a record adds the check of its form to the key's rule (`KeyRules`): a stored value that `isSound`
/// refuses is damaged, and `MendStore` puts the profile's in its place.
void Guard(const QString& key, std::function<bool(const Platform::Prefs::Value&)> isSound);
/// As `Guard`, for a record kept as JSON under a key or a family of keys: sound only where its owner's own reader,
/// which refuses what the game never writes, reads it.
template <typename Record>
void GuardRecord(const QString& pattern, std::optional<Record> (*read)(const QString& text))
{
    Guard(pattern, [read](const Platform::Prefs::Value& value) {
        const auto* text = std::get_if<QString>(&value);
        return text && read(*text).has_value();
    });
}
/// Before anything reads the store: where a stored value breaks its key's rule, or a key that the game never
/// deletes is missing while the profile holds it, and the profile's is sound, takes the profile's; where neither is
/// sound, leaves it to its reader. Logs each.
void MendStore();

/// An important write enters the profile after a batching delay; the last write of a burst rewrites the file.
void Write(const QString& key, const Platform::Prefs::Value& value, bool important);
/// As above for a value given as text. One that does not read as its type is dropped.
void Write(const QString& key, const QString& text, bool important, Type type);
void Delete(const QString& key);

/// The profile answers no reads: this mirrors the fallback as the key's value and gives it back.
template <typename Value>
Value Read(const QString& key, Value fallback)
{
    Write(key, fallback, true);
    return fallback;
}

bool Exist(const QString& key);
void Clear();

/// Asks for a whole-file write, which waits for the writes still pending.
void WriteToFile();
/// Applies the pending writes without their delay and writes the file.
void WriteMainCheckPoint();
/// As `WriteMainCheckPoint`, and ends once the file holds every write so far, or could not be written.
Task<> Persist();

/// The profile as the file would hold it, pending writes included. Nothing when no profile is kept.
Task<std::optional<QString>> GetJson();

/// Restores a blob encrypted under its uploader's client id, into the file and the key-value store. False, with
/// nothing changed, unless it holds a profile.
Task<bool> ReloadProfile(QString key, QString data);

} // namespace Game::Store::GameProfile
