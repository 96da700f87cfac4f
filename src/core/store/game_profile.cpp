#include "core/store/game_profile.h"

#include "core/security/device_files.h"
#include "core/store/key_rules.h"
#include "core/store/profile_keeper.h"
#include "core/store/store_gateway.h"
#include "core/utility/random_text.h"
#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/device/log.h"

#include <QFileInfo>
#include <QVariant>

#include <set>

namespace Game::Store::GameProfile {
namespace {

namespace Prefs = Platform::Prefs;
namespace Security = Utility::Security;

constexpr auto ClientIdKey = "GameClinetId";
constexpr int ClientIdLength = 32;
/// A copy of the id beside the store, for when the store is lost. It never leaves the device.
constexpr auto ClientIdCopy = Platform::OwnFiles::ClientId;

std::optional<Prefs::Value> ReadAs(Type type, const QString& text)
{
    bool isRead = true;
    Prefs::Value value = text;
    if (type == Type::Int)
        value = text.toInt(&isRead);
    else if (type == Type::Float)
        value = text.toFloat(&isRead);
    return isRead ? std::optional(value) : std::nullopt;
}

/// The stored id; where the store lacks it, the copy's; else a new one. The copy follows the id.
QString FindClientId()
{
    // Before the copy is written.
    IsStoreLost();
    QString id = Prefs::GetString(ClientIdKey);
    const QString copyPath = Security::GetDevicePath(ClientIdCopy);
    const QString copy = QString::fromLatin1(Platform::ReadFile(copyPath, ClientIdLength).value_or(QByteArray()));
    // A start that could not commit, such as one without the right to write, made the copy and the profile's key.
    if (id.size() < ClientIdLength)
        id = copy;
    if (id.size() < ClientIdLength)
        id = Utility::RandomMD5();
    if (Prefs::GetString(ClientIdKey) != id)
        Prefs::Set(ClientIdKey, id);
    if (copy != id && !Platform::ReplaceFile(copyPath, id.toLatin1()))
        Platform::Log::Error("The copy of the client id could not be written");
    return id;
}

/// A damaged value may be of any length: the log keeps enough of it to know it by.
QString Quoted(const Prefs::Value& value)
{
    constexpr int Shown = 60;
    const QString text = std::visit([](const auto& held) { return QVariant(held).toString(); }, value);
    return text.size() > Shown ? text.left(Shown) + "…" : text;
}

} // namespace

bool IsStoreLost()
{
    // A pipe or a folder in place of the id's copy or the profile holds nothing of a player's.
    const auto isThere = [](const QString& name) {
        const QString path = Security::GetDevicePath(name);
        return QFileInfo::exists(path) && !Platform::IsOtherThanAFile(path);
    };
    // Before the id's copy is written.
    static const bool isLost = Prefs::WasSetAside() ||
                               (Prefs::WasMissing() && (isThere(ClientIdCopy) || isThere(ProfileKeeper::FileName)));
    return isLost;
}

QString ClientID()
{
    static QString id;
    if (id.isEmpty())
        id = FindClientId();
    return id;
}

Task<> Init(std::vector<ProfileKeystore::KeyType> keys)
{
    ClientID();
    if (!GameStore::ProfileStore)
        return {};
    return ProfileKeeper::Instance().Load(std::move(keys));
}

void Guard(const QString& key, std::function<bool(const Prefs::Value&)> isSound)
{
    KeyRules::Refine(key, std::move(isSound));
}

void MendStore()
{
    const auto file = GameStore::ProfileStore ? ProfileKeeper::ReadFileNow() : std::nullopt;
    // Two copies of different moments are weighed as wholes, and only damage within the one taken is mended by
    // rows. A lost store has taken the profile already.
    if (file && !IsStoreLost() && ProfileKeeper::Instance().TakeIfNewer(*file))
        return;
    std::set<QString> keys = KeyRules::Named();
    if (file) {
        for (const auto& [key, value] : file->Entries())
            keys.insert(key);
    }
    for (const QString& key : keys) {
        const KeyRules::Rule rule = KeyRules::Of(key);
        const auto stored = Prefs::Get(key);
        const auto kept = file ? file->Get(key) : std::nullopt;
        // A row that the game never deletes is missing only by damage, where the profile holds the key.
        if (stored ? rule.IsSound(*stored) : rule.IsDeletable || !kept)
            continue;
        const QString found = stored ? QString("\"%1\" is damaged").arg(Quoted(*stored)) : QString("is missing");
        if (kept && rule.IsSound(*kept)) {
            Platform::Log::Error(QString("The stored %1 %2, and the profile's takes its place").arg(key, found));
            Prefs::Set(key, *kept);
        } else {
            Platform::Log::Error(
                QString("The stored %1 %2, and the profile holds no sound one either").arg(key, found));
        }
    }
}

void Write(const QString& key, const Prefs::Value& value, bool important)
{
    if (GameStore::ProfileStore && important)
        ProfileKeeper::Instance().Write(key, value);
}

void Write(const QString& key, const QString& text, bool important, Type type)
{
    if (const auto value = ReadAs(type, text))
        Write(key, *value, important);
    else
        Platform::Log::Error("The value of " + key + " is not of its type");
}

void Delete(const QString& key)
{
    if (GameStore::ProfileStore)
        ProfileKeeper::Instance().Delete(key);
}

bool Exist(const QString& key)
{
    return ProfileKeeper::Instance().Contains(key);
}

void Clear()
{
    ProfileKeeper::Instance().Clear();
}

void WriteToFile()
{
    if (GameStore::ProfileStore)
        ProfileKeeper::Instance().RequestFileWrite();
}

void WriteMainCheckPoint()
{
    ProfileKeeper::Instance().Flush();
    WriteToFile();
}

Task<> Persist()
{
    if (GameStore::ProfileStore)
        co_await ProfileKeeper::Instance().Persist();
}

Task<std::optional<QString>> GetJson()
{
    if (!GameStore::ProfileStore)
        co_return std::nullopt;
    co_return co_await ProfileKeeper::Instance().EncryptedText();
}

Task<bool> ReloadProfile(QString key, QString data)
{
    if (!GameStore::ProfileStore)
        co_return false;
    co_return co_await ProfileKeeper::Instance().Restore(key, data);
}

} // namespace Game::Store::GameProfile
