#include "platform/data/prefs.h"

#include "platform/data/files.h"
#include "platform/data/prefs_file.h"
#include "platform/device/log.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace Platform::Prefs {
namespace {

std::optional<PrefsFile> storage;
PrefsFile::Values values;
std::set<QString> changedKeys;
bool lastCommitFailed = false;
bool lastSyncFailed = false;
bool hasTold = false;
Refusal lastRefusal = Refusal::Other;
std::function<void(Refusal)> tellSavingStopped;
bool wasSetAside = false;
bool wasMissing = false;

template <typename T>
T GetAs(const QString& key, const T& fallback)
{
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

Refusal CauseOf(const std::runtime_error& failure)
{
    const auto* refused = dynamic_cast<const PrefsFile::Refused*>(&failure);
    return refused ? refused->Why : Refusal::Other;
}

bool SetAside(const QString& file)
{
    return Platform::SetAside(file, {"-wal", "-shm"});
}

} // namespace

void Open(const QString& file)
{
    constexpr int Attempts = 3;
    changedKeys.clear();
    const QFileInfo found(file);
    wasMissing = !found.exists() && !found.isSymLink();
    // SQLite takes an empty file for a new store, yet the game writes the first page of one at once: this store was
    // cut. Only before the first attempt, which may leave such a file itself.
    wasSetAside = found.isFile() && found.size() == 0;
    if (wasSetAside) {
        Log::Error("The saved game is damaged: it is empty");
        SetAside(file);
    }
    // Nothing that is not a file can be a store, and SQLite would only refuse to open it, at every start.
    if (found.exists() && !found.isFile()) {
        Log::Error("The saved game is damaged: it is not a file");
        if (!SetAside(file))
            throw Obstructed(QString("The saved game %1 is no file, and cannot be moved aside: %2")
                                 .arg(file, std::strerror(errno))
                                 .toStdString());
        wasSetAside = true;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            values = storage.emplace(file).ReadAll();
            return;
        } catch (const PrefsFile::Damaged& damage) {
            storage.reset();
            Log::Error(damage.what());
            SetAside(file);
            wasSetAside = true;
            values = storage.emplace(file).ReadAll();
            return;
        } catch (const std::runtime_error&) {
            // Busy or failing to read is no damage: the file stays for the next start.
            storage.reset();
            if (attempt == Attempts)
                throw;
        }
    }
}

bool WasSetAside()
{
    return wasSetAside;
}

bool WasMissing()
{
    return wasMissing;
}

void Close()
{
    Commit();
    storage.reset();
    values.clear();
}

std::optional<Value> Get(const QString& key)
{
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

bool HasKey(const QString& key)
{
    return values.contains(key);
}

int GetInt(const QString& key, int fallback)
{
    return GetAs(key, fallback);
}

float GetFloat(const QString& key, float fallback)
{
    return GetAs(key, fallback);
}

QString GetString(const QString& key, const QString& fallback)
{
    return GetAs(key, fallback);
}

void Set(const QString& key, Value value)
{
    values.insert_or_assign(key, std::move(value));
    changedKeys.insert(key);
}

void DeleteKey(const QString& key)
{
    if (values.erase(key) > 0)
        changedKeys.insert(key);
}

void DeleteAll()
{
    for (const auto& [key, value] : std::exchange(values, {}))
        changedKeys.insert(key);
}

bool Commit()
{
    if (changedKeys.empty() || !storage)
        return changedKeys.empty();
    try {
        storage->Write(values, changedKeys);
        changedKeys.clear();
        lastCommitFailed = false;
        // Saving works again, so the next time it stops is news.
        hasTold = false;
    } catch (const std::runtime_error& failure) {
        // The changes stay due, so they land once the disk has room again.
        if (!std::exchange(lastCommitFailed, true))
            Log::Error(failure.what());
        lastRefusal = CauseOf(failure);
        if (tellSavingStopped && !std::exchange(hasTold, true))
            tellSavingStopped(lastRefusal);
    }
    return !lastCommitFailed;
}

bool Sync()
{
    if (!Commit() || !storage)
        return false;
    try {
        storage->Sync();
        lastSyncFailed = false;
        return true;
    } catch (const std::runtime_error& failure) {
        // A purchase may try again at every frame until the disk has room.
        if (!std::exchange(lastSyncFailed, true))
            Log::Error(failure.what());
        lastRefusal = CauseOf(failure);
        return false;
    }
}

Refusal LastRefusal()
{
    return lastRefusal;
}

void OnSavingStopped(std::function<void(Refusal)> tell)
{
    tellSavingStopped = std::move(tell);
}

} // namespace Platform::Prefs
