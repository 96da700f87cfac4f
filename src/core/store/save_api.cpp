/*
 * Sends each save to the key-value store first, then to the cloud profile and last to the
 * encrypted profile, while reads ask the key-value store alone. Deletion and the remaining helpers
 * are handed on to other modules.
 */
#include "core/store/save_api.h"

#include "core/cloud/google_play_profile.h"
#include "core/hub/game_center.h"
#include "core/security/device_files.h"
#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"

namespace WordGame::GameCenter::Store {

namespace GameProfile = Game::Store::GameProfile;
namespace Prefs = Platform::Prefs;
using Game::Cloud::GooglePlayProfile;

int LoadGame(const QString& key, int fallback)
{
    return Prefs::GetInt(key, fallback);
}

QString LoadGame(const QString& key, const QString& fallback)
{
    return Prefs::GetString(key, fallback);
}

void SaveGame(const QString& key, int value)
{
    Prefs::Set(key, value);
    // Core may be null; the save then skips the cloud and still reaches the profile.
    if (GooglePlayProfile::Core)
        GooglePlayProfile::Core->WriteInt(key, value);
    // Sent on as important, and without the look at BazaarStore that the gateway's own writes
    // take.
    GameProfile::Write(key, value, true);
}

void SaveGame(const QString& key, const QString& value)
{
    Prefs::Set(key, value);
    if (GooglePlayProfile::Core)
        GooglePlayProfile::Core->WriteString(key, value);
    GameProfile::Write(key, value, true);
}

bool ExistStore(const QString& key)
{
    return Prefs::HasKey(key);
}

void DeleteKey(const QString& key)
{
    // The gateway removes the key from the key-value store and then from the profile.
    Game::Store::GameStore::DeleteKey(key);
}

QString GetNumberOnString(int number)
{
    return GetLongOnString(number);
}

QString GetNumberToPrice(int number)
{
    return GetLongToPrice(number);
}

void SaveFile(const QString& path, const QString& value)
{
    Game::Utility::Security::WriteAdvancedFileEncryption(path, value);
}

} // namespace WordGame::GameCenter::Store
