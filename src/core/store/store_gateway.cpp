/*
 * Reads come straight from the key-value store, while a typed write lands there first and may then
 * go on to the profile. The stamps of the first run and of the running version are built on these
 * same reads and writes.
 */
#include "core/store/store_gateway.h"

#include "core/store/game_profile.h"
#include "core/time/game_time.h"
#include "platform/device/device.h"

namespace Game::Store::GameStore {
namespace {

namespace Prefs = Platform::Prefs;

constexpr auto RegisterKey = "GameRegister";
constexpr auto VersionKey = "GameNewVersion";

void Write(const QString& key, const Prefs::Value& value, bool important)
{
    Prefs::Set(key, value);
    // With BazaarStore set, a write ends in the key-value store; the importance matters only to
    // the profile.
    if (!BazaarStore)
        GameProfile::Write(key, value, important);
}

} // namespace

QString ReadValue(const QString& key, const QString& fallback)
{
    return Prefs::GetString(key, fallback);
}

int ReadValue(const QString& key, int fallback)
{
    return Prefs::GetInt(key, fallback);
}

float ReadValue(const QString& key, float fallback)
{
    return Prefs::GetFloat(key, fallback);
}

void WriteValue(const QString& key, const QString& value, bool important)
{
    Write(key, value, important);
}

void WriteValue(const QString& key, int value, bool important)
{
    Write(key, value, important);
}

void WriteValue(const QString& key, float value, bool important)
{
    Write(key, value, important);
}

bool HasKey(const QString& key)
{
    return Prefs::HasKey(key);
}

void DeleteKey(const QString& key)
{
    Prefs::DeleteKey(key);
    // Unlike a write, a deletion is passed on whatever BazaarStore says.
    GameProfile::Delete(key);
}

void DeleteAllKeys()
{
    Prefs::DeleteAll();
}

QString Register()
{
    // An empty stamp counts as missing and is written anew, whereas RegisterExist asks only
    // whether the key is there.
    if (ReadValue(RegisterKey).isEmpty())
        WriteValue(RegisterKey, Utility::TryPersianTimeNow().ToString());
    return ReadValue(RegisterKey);
}

bool RegisterExist()
{
    return HasKey(RegisterKey);
}

bool VersionExist()
{
    return HasKey(VersionKey);
}

QString SetNewVersion()
{
    // Read before the write that replaces it: with 1.2 stored and 1.3 running, 1.3 is stored and
    // 1.2 returned. An unchanged version writes nothing.
    QString before = ReadValue(VersionKey);
    if (before != Platform::Device().AppVersion)
        WriteValue(VersionKey, Platform::Device().AppVersion);
    return before;
}

} // namespace Game::Store::GameStore
