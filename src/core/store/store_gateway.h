#pragma once

#include <QString>

/// The key-value store with a say in what leaves the device: only important writes enter the profile.
namespace Game::Store::GameStore {

/// Whether the profile is kept at all.
inline bool ProfileStore = true;
/// The store's account holds the saves, in place of the profile.
inline bool BazaarStore = false;

QString ReadValue(const QString& key, const QString& fallback = {});
int ReadValue(const QString& key, int fallback);
float ReadValue(const QString& key, float fallback);
void WriteValue(const QString& key, const QString& value, bool important = true);
void WriteValue(const QString& key, int value, bool important = true);
void WriteValue(const QString& key, float value, bool important = true);
bool HasKey(const QString& key);
void DeleteKey(const QString& key);
/// Leaves the profile as it is.
void DeleteAllKeys();

/// The Persian date and time of the first run, which the first call stamps.
QString Register();
bool RegisterExist();

bool VersionExist();
/// Stamps the running version and gives the one stamped before, if any.
QString SetNewVersion();

} // namespace Game::Store::GameStore
