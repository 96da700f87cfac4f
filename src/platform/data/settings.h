#pragma once

#include "platform/data/json.h"

/// The settings of this build: hosts, store, secrets and keys.
namespace Platform::Settings {

/// Reads the shipped settings, then lays `file` (if named) over them. Throws std::runtime_error with one line for
/// the user when either is missing or malformed, or when `file` changes the type of a setting.
void Load(const QString& shippedFile, const QString& file);

/// Throws when there is no such setting.
const Json& Value(const QString& name);
QString Text(const QString& name);
void Override(const QString& name, const Json& value);

/// The address of `path`, which begins with "/", on one of the "Hosts".
QString HttpUrl(const QString& host, const QString& path);
QString HttpsUrl(const QString& host, const QString& path);

} // namespace Platform::Settings
