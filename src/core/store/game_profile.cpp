#include "core/store/game_profile.h"

#include "core/security/device_files.h"
#include "core/store/profile_keeper.h"
#include "core/store/store_gateway.h"
#include "core/utility/random_text.h"
#include "platform/data/files.h"
#include "platform/device/log.h"

#include <QFileInfo>
#include <QVariant>

namespace Game::Store::GameProfile {
namespace {

namespace Prefs = Platform::Prefs;
namespace Security = Utility::Security;

constexpr auto ClientIdKey = "GameClinetId";
constexpr int ClientIdLength = 32;
/// A copy of the id beside the store, for when the store is lost. It never leaves the device.
constexpr auto ClientIdCopy = "client-id";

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

using Guards = std::vector<std::pair<QString, std::function<bool(const Prefs::Value&)>>>;

Guards& GuardedKeys()
{
    static Guards guards;
    return guards;
}

/// The stored id; after the store was lost, the copy's; else a new one. The copy follows the id.
QString FindClientId()
{
    const bool isStoreLost = IsStoreLost();
    QString id = Prefs::GetString(ClientIdKey);
    const QString copyPath = Security::GetDevicePath(ClientIdCopy);
    const QString copy = QString::fromLatin1(Platform::ReadFile(copyPath).value_or(QByteArray()));
    if (id.size() < ClientIdLength && isStoreLost)
        id = copy;
    if (id.size() < ClientIdLength)
        id = Utility::RandomMD5();
    if (Prefs::GetString(ClientIdKey) != id)
        Prefs::Set(ClientIdKey, id);
    if (copy != id && !Platform::ReplaceFile(copyPath, id.toLatin1()))
        Platform::Log::Error("The copy of the client id could not be written");
    return id;
}

} // namespace

bool IsStoreLost()
{
    // Before the id's copy is written.
    static const bool isLost =
        Prefs::WasSetAside() ||
        (Prefs::WasMissing() && (QFileInfo::exists(Security::GetDevicePath(ClientIdCopy)) ||
                                 QFileInfo::exists(Security::GetDevicePath(ProfileKeeper::FileName))));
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
    GuardedKeys().emplace_back(key, std::move(isSound));
}

void MendStore()
{
    std::optional<std::optional<ProfileMap>> file;
    for (const auto& [key, isSound] : GuardedKeys()) {
        const auto stored = Prefs::Get(key);
        if (!stored || isSound(*stored))
            continue;
        const QString damaged = std::visit([](const auto& held) { return QVariant(held).toString(); }, *stored);
        if (!file)
            file = GameStore::ProfileStore ? ProfileKeeper::ReadFileNow() : std::nullopt;
        const auto kept = *file ? (*file)->Get(key) : std::nullopt;
        if (kept && isSound(*kept)) {
            Platform::Log::Error(
                QString("The stored %1 \"%2\" is damaged, and the profile's takes its place").arg(key, damaged));
            Prefs::Set(key, *kept);
        } else {
            Platform::Log::Error(
                QString("The stored %1 \"%2\" is damaged, and the profile holds no sound one either")
                    .arg(key, damaged));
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
