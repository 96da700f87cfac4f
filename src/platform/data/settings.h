#pragma once

#include "platform/data/json.h"

#include <functional>
#include <span>

/// The settings of this build: hosts, store, secrets and keys.
namespace Platform::Settings {

/// Reads the shipped settings, then lays `file` (if named) over them. Throws std::runtime_error with one line for
/// the user when either is missing or malformed, or when `file` changes the type of a setting.
void Load(const QString& shippedFile, const QString& file);

/// Makes `Load` refuse a value of the text setting `name` that `allows` refuses, and name it; `expected` says what
/// the value must be. For a constant of the unit that reads the setting, so that it is declared before `main` runs.
bool Restrict(const char* name, std::function<bool(const QString&)> allows, QString expected);
/// As above, for a setting that is one of `names`.
bool Restrict(const char* name, std::span<const char* const> names);

/// Throws when there is no such setting.
const Json& Value(const QString& name);
QString Text(const QString& name);
void Override(const QString& name, const Json& value);

/// The address of `path`, which begins with "/", on one of the "Hosts".
QString HttpUrl(const QString& host, const QString& path);
QString HttpsUrl(const QString& host, const QString& path);

} // namespace Platform::Settings
