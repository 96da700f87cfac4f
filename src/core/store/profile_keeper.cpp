#include "core/store/profile_keeper.h"

#include "core/security/device_files.h"
#include "core/store/game_profile.h"
#include "core/store/key_rules.h"
#include "core/store/store_gateway.h"
#include "platform/data/files.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/net/http.h"
#include "platform/time/worker.h"

#include <QFileInfo>

#include <limits>
#include <ranges>

namespace Game::Store {
namespace {

namespace Log = Platform::Log;
namespace Prefs = Platform::Prefs;

/// Absent until the key-value store holds what the file does.
constexpr auto ReloadKey = "ProfileReload";

/// The file and its key. A worker may use a copy.
struct ProfileFile {
    struct Written {
        std::optional<QString> Text;
        bool IsSaved = false;
    };

    QString Path = Utility::Security::GetDevicePath(ProfileKeeper::FileName);
    QString ClientId = GameProfile::ClientID();

    std::optional<ProfileMap> Read() const
    {
        // What cloud saving uploads, and so never more than a reply can bring back.
        const auto bytes = Platform::ReadFile(Path, Platform::Http::MostBytes);
        return bytes ? ProfileMap::Decrypt(ClientId, QString::fromLatin1(*bytes)) : std::nullopt;
    }

    Written Write(const ProfileMap& map) const
    {
        const auto text = map.Encrypt(ClientId);
        const bool isSaved = text && Platform::ReplaceFile(Path, text->toLatin1());
        if (!isSaved)
            Log::Error("The profile could not be written");
        return {text, isSaved};
    }
};

GameProfile::Type TypeOf(const Prefs::Value& value)
{
    if (std::holds_alternative<QString>(value))
        return GameProfile::Type::String;
    return std::holds_alternative<int>(value) ? GameProfile::Type::Int : GameProfile::Type::Float;
}

ProfileMap Seed(const std::vector<ProfileKeystore::KeyType>& keys)
{
    ProfileMap map;
    for (const auto& [key, type] : keys) {
        const auto value = Prefs::Get(key);
        if (value && !KeyRules::Of(key).IsSound(*value)) {
            Log::Error("The stored " + key + " is damaged, and stays out of the profile");
            continue;
        }
        // The player's value is worth more than the list's word on its type.
        if (value && TypeOf(*value) != type)
            Log::Warning("The default key " + key + " is listed with the wrong type");
        map.Put(key, value);
    }
    return map;
}

/// What is about to be deployed, without the values that break their key's rule (as a cloud copy of another
/// version may hold): the store's sound value stays in their place, or else the key is left out.
ProfileMap WithoutDamage(ProfileMap map)
{
    for (const auto& [key, value] : map.Entries()) {
        const KeyRules::Rule rule = KeyRules::Of(key);
        if (rule.IsSound(value))
            continue;
        auto stored = Prefs::Get(key);
        if (stored && !rule.IsSound(*stored))
            stored.reset();
        Log::Error("The profile's " + key +
                   (stored ? " is damaged, and the stored one takes its place" : " is damaged, and is left out"));
        map.Put(key, stored);
    }
    return map;
}

} // namespace

ProfileKeeper& ProfileKeeper::Instance()
{
    static ProfileKeeper keeper;
    return keeper;
}

ProfileKeeper::ProfileKeeper()
{
    const auto* app = Platform::AppEvents::Instance();
    connect(app, &Platform::AppEvents::Paused, this, &ProfileKeeper::Flush);
    connect(app, &Platform::AppEvents::Closing, this, &ProfileKeeper::Close);
    // While the store refuses its commits the profile is the only copy of what is due, so it waits no longer for
    // the batch: a kill meanwhile would lose it from both.
    Prefs::OnCommitRefused([this] {
        if (!pending_.empty())
            Flush();
    });
}

Task<> ProfileKeeper::Load(std::vector<ProfileKeystore::KeyType> defaultKeys)
{
    Flush();
    co_await WaitUntil([this] { return IsFileIdle(); });
    const bool isFirst = phase_ == Phase::Unloaded;
    phase_ = Phase::Loading;
    isClosed_ = false;

    std::optional<ProfileMap> stored;
    // After the store was lost the file is read at once, so that no scene meets the empty store first.
    if (isFirst && GameProfile::IsStoreLost())
        stored = ProfileFile().Read();
    else
        stored = co_await RunWorker([file = ProfileFile()] { return file.Read(); });
    // The file is about to be written anew, and one that was not read may hold what nothing else does.
    if (const QString path = Utility::Security::GetDevicePath(FileName); !stored && QFileInfo::exists(path)) {
        Log::Error("The profile cannot be read, and is set aside");
        if (!Platform::SetAside(path))
            Log::Error("The profile could not be set aside");
    }
    map_ = stored ? *stored : Seed(defaultKeys);
    phase_ = Phase::Loaded;

    if (stored && !Prefs::HasKey(ReloadKey)) {
        if (const ProfileMap sound = WithoutDamage(map_); sound != map_) {
            map_ = sound;
            ++revision_;
            isFileWriteWanted_ = true;
        }
        Deploy();
        // Until the file is written anew, its edition must not pass for newer than what the store now holds.
        Prefs::Supersede(stored->Edition());
    } else {
        CatchUp();
        // Editions go on from 1 past their end, so a file left a quarter of the count behind is written anew before
        // it could come round to look newer than the store.
        if (stored &&
            Prefs::EditionsAhead(Prefs::Edition(), stored->Edition()) > std::numeric_limits<int>::max() / 4)
            isFileWriteWanted_ = true;
    }
    Prefs::Set(ReloadKey, QString("Active"));
    if (isFileWriteWanted_)
        RequestFileWrite();
}

std::optional<ProfileMap> ProfileKeeper::ReadFileNow()
{
    return ProfileFile().Read();
}

bool ProfileKeeper::TakeIfNewer(const ProfileMap& file)
{
    if (!Prefs::IsLater(file.Edition(), Prefs::StoredEdition()))
        return false;
    Log::Error(QString("The profile, of edition %1, is newer than the store, of edition %2, and takes its place")
                   .arg(file.Edition())
                   .arg(Prefs::StoredEdition()));
    const ProfileMap sound = WithoutDamage(file);
    for (const QString& key : mirrored_.All()) {
        if (!sound.Contains(key))
            Prefs::DeleteKey(key);
    }
    for (const auto& [key, value] : sound.Entries()) {
        Prefs::Set(key, value);
        mirrored_.Add(key);
    }
    Prefs::Supersede(file.Edition());
    return true;
}

Task<> ProfileKeeper::UntilLoaded()
{
    if (phase_ == Phase::Unloaded)
        GameProfile::Init(ProfileKeystore::Load().DefaultKeys);
    co_await WaitUntil([this] { return phase_ == Phase::Loaded; });
}

Task<bool> ProfileKeeper::Restore(QString uploaderId, QString blob)
{
    const auto restored = co_await RunWorker([uploaderId, blob] { return ProfileMap::Decrypt(uploaderId, blob); });
    if (!restored || restored->IsEmpty()) {
        Log::Error("The downloaded profile cannot be read");
        co_return false;
    }
    co_await UntilLoaded();
    co_await WaitUntil([this] { return IsFileIdle(); });

    // The map and the key-value store change in one frame, so that no quit can leave a restore half done.
    pending_.clear();
    map_ = WithoutDamage(*restored);
    ++revision_;
    // Deployed first, so that the file is of the store's edition that holds the restore.
    Deploy();
    fileWrite_ = WriteFile(false);
    co_await fileWrite_;
    co_return true;
}

/// Takes from the key-value store what the file lacks: the writes that still waited when the game was killed. A
/// damaged value, or the missing row of a key that the game never deletes, leaves the profile's as it is.
void ProfileKeeper::CatchUp()
{
    const ProfileMap before = map_;
    for (const QString& key : mirrored_.All()) {
        const KeyRules::Rule rule = KeyRules::Of(key);
        const auto stored = Prefs::Get(key);
        if (stored ? !rule.IsSound(*stored) : !rule.IsDeletable && map_.Contains(key)) {
            Log::Error("The stored " + key +
                       (stored ? " is damaged, and stays out of the profile"
                               : " is missing, and the profile keeps its own"));
            continue;
        }
        map_.Put(key, stored);
    }
    if (map_ != before) {
        ++revision_;
        isFileWriteWanted_ = true;
    }
}

/// Each value comes back as a pending write, so a deployment ends with a file write and an upload.
void ProfileKeeper::Deploy()
{
    isDeploying_ = !map_.IsEmpty();
    const auto entries = map_.Entries();
    const auto keys = std::views::keys(entries);
    mirrored_.Replace({keys.begin(), keys.end()});
    for (const auto& [key, value] : entries)
        std::visit([&key](const auto& held) { GameStore::WriteValue(key, held); }, value);
}

Task<std::optional<QString>> ProfileKeeper::EncryptedText()
{
    co_await UntilLoaded();
    ProfileMap map = map_;
    ApplyPending(map);
    map.SetEdition(Prefs::Edition());
    co_return co_await RunWorker([map, id = GameProfile::ClientID()] { return map.Encrypt(id); });
}

void ProfileKeeper::Write(const QString& key, const ProfileMap::Value& value)
{
    mirrored_.Add(key);
    const auto waiting = static_cast<int>(pending_.size()) + 1;
    Queue({key, value}, isDeploying_ ? waiting * 50ms + 150ms : waiting * 150ms + 750ms);
}

void ProfileKeeper::Delete(const QString& key)
{
    // A key that the profile never held may come back as a device-only one, and must not be listed.
    if (map_.Contains(key))
        mirrored_.Add(key);
    Queue({key, std::nullopt}, 0s);
}

void ProfileKeeper::Clear()
{
    pending_.clear();
    map_ = {};
    mirrored_.Replace({});
    ++revision_;
    RequestFileWrite();
}

Task<> ProfileKeeper::Queue(Change change, Seconds delay)
{
    for (auto& [serial, earlier] : pending_)
        earlier.IsSuperseded |= earlier.Key == change.Key;
    const quint64 serial = ++lastSerial_;
    pending_.emplace(serial, std::move(change));
    if (isClosed_) {
        Close();
        co_return;
    }

    if (delay > 0s)
        co_await Delay(delay);
    co_await WaitUntil([this] { return phase_ == Phase::Loaded; });

    // A flush or a restore may have taken it meanwhile.
    if (const auto due = pending_.extract(serial)) {
        if (!due.mapped().IsSuperseded)
            map_.Put(due.mapped().Key, due.mapped().Value);
        ++revision_;
        RequestFileWrite();
    }
}

void ProfileKeeper::ApplyPending(ProfileMap& map) const
{
    for (const auto& [serial, change] : pending_) {
        if (!change.IsSuperseded)
            map.Put(change.Key, change.Value);
    }
}

void ProfileKeeper::Flush()
{
    if (phase_ != Phase::Loaded || !HasUnsaved())
        return;
    ApplyPending(map_);
    pending_.clear();
    ++revision_;
    RequestFileWrite();
}

Task<> ProfileKeeper::Persist()
{
    if (phase_ != Phase::Loaded)
        co_return;
    Flush();
    const quint64 wanted = revision_;
    co_await WaitUntil([this, wanted] { return triedRevision_ >= wanted || isClosed_; });
}

void ProfileKeeper::RequestFileWrite()
{
    isFileWriteWanted_ = true;
    if (!CanWriteFile())
        return;
    isDeploying_ = false;
    if (!fileWrite_.IsRunning())
        fileWrite_ = WriteFile(true);
}

/// Writes again for as long as requests come in during a write. `announce` is for the first round only.
Task<> ProfileKeeper::WriteFile(bool announce)
{
    do {
        isFileWriteWanted_ = false;
        const quint64 revision = revision_;
        // No change is pending, so the map holds every mirrored one of the store's edition in memory.
        ProfileMap map = map_;
        map.SetEdition(Prefs::Edition());
        const auto written = co_await RunWorker([file = ProfileFile(), map] { return file.Write(map); });
        if (written.IsSaved)
            savedRevision_ = revision;
        triedRevision_ = std::max(triedRevision_, revision);
        if (std::exchange(announce, true) && written.Text && GameProfile::WriteCallback)
            Log::Guarded([&written] { GameProfile::WriteCallback(*written.Text, true); });
    } while (isFileWriteWanted_ && CanWriteFile());
}

/// No frame and no worker comes after this, so it does its own reading and writing.
void ProfileKeeper::Close()
{
    isClosed_ = true;
    if (!HasUnsaved())
        return;

    const ProfileFile file;
    if (phase_ != Phase::Loaded) {
        // Without a readable file, the next load seeds the profile from the key-value store.
        auto stored = file.Read();
        if (!stored)
            return;
        // Not caught up with the store, it keeps the file's edition.
        map_ = *std::move(stored);
    } else {
        map_.SetEdition(Prefs::Edition());
    }
    ApplyPending(map_);
    pending_.clear();
    if (file.Write(map_).IsSaved)
        savedRevision_ = revision_;
    triedRevision_ = revision_;
}

} // namespace Game::Store
