#pragma once

#include "core/store/mirrored_keys.h"
#include "core/store/profile_keystore.h"
#include "core/store/profile_map.h"
#include "platform/data/own_files.h"
#include "platform/time/wait.h"

namespace Game::Store {

/// Keeps the profile and its file in step: batches changes, holds them until the file has been read, and runs one
/// whole-file write at a time. Only the main thread touches the map; workers get copies.
class ProfileKeeper final : public QObject {
public:
    static constexpr auto FileName = Platform::OwnFiles::Profile;

    static ProfileKeeper& Instance();

    /// Seeds the profile from the store where the file cannot be read, which is then set aside.
    Task<> Load(std::vector<ProfileKeystore::KeyType> defaultKeys);
    /// What the file holds, read on this thread whether or not it is loaded.
    static std::optional<ProfileMap> ReadFileNow();
    /// Where the file is of a later edition than the store, whose last commits then never landed, puts the file's
    /// values in the store in place of its own, and lets the store's next commit be the newest. False, with nothing
    /// changed, where the store is as new.
    bool TakeIfNewer(const ProfileMap& file);
    Task<bool> Restore(QString uploaderId, QString blob);
    Task<std::optional<QString>> EncryptedText();

    void Write(const QString& key, const ProfileMap::Value& value);
    void Delete(const QString& key);
    void Clear();
    bool Contains(const QString& key) const { return map_.Contains(key); }

    void RequestFileWrite();
    /// Cuts the delays of the pending changes short.
    void Flush();
    /// Flushes, and ends once a write of the file with every change so far has been made or has failed. Ends at
    /// once before the file is loaded, which no write waits for.
    Task<> Persist();

private:
    enum class Phase { Unloaded, Loading, Loaded };

    struct Change {
        QString Key;
        std::optional<ProfileMap::Value> Value; ///< None deletes the key.
        bool IsSuperseded = false;
    };

    ProfileKeeper();

    Task<> UntilLoaded();
    void CatchUp();
    void Deploy();

    Task<> Queue(Change change, Seconds delay);
    void ApplyPending(ProfileMap& map) const;
    bool CanWriteFile() const { return phase_ == Phase::Loaded && pending_.empty(); }
    bool IsFileIdle() const { return phase_ != Phase::Loading && !fileWrite_.IsRunning(); }
    bool HasUnsaved() const { return !pending_.empty() || savedRevision_ != revision_; }
    Task<> WriteFile(bool announce);
    void Close();

    Phase phase_ = Phase::Unloaded;
    ProfileMap map_;
    MirroredKeys mirrored_;
    /// By serial number, and so in the order of the calls.
    std::map<quint64, Change> pending_;
    quint64 lastSerial_ = 0;
    /// Counts the changes to the map.
    quint64 revision_ = 0;
    quint64 savedRevision_ = 0;
    /// Of the last write that ended, whether or not it was saved.
    quint64 triedRevision_ = 0;
    Task<> fileWrite_;
    bool isFileWriteWanted_ = false;
    bool isDeploying_ = false;
    bool isClosed_ = false;
};

} // namespace Game::Store
