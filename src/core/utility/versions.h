#pragma once

#include <QString>

#include <optional>

namespace Game::Utility {

enum class VersionType { Old, Updated, Unknown };

/// `Old` when this version is older than the app's; `Unknown` when it is newer, or differs in length or letters.
VersionType CompareVersion(const QString& version);

/// `Old` when the app is older than this version, `Unknown` when it is newer. Throws std::invalid_argument for a
/// version without a point.
VersionType IsNeedUpdated(const QString& version);

/// The Persian or the English part of the resource "GameVersion".
std::optional<QString> GetVersionResources(bool isPersian = true);

} // namespace Game::Utility
