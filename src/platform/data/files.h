#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

std::optional<QByteArray> ReadFile(const QString& path);

/// Writes through a temporary file and a rename, making the folder if need be: a reader sees the old file or the
/// new one, never a part.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

} // namespace Platform
