#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

std::optional<QByteArray> ReadFile(const QString& path);

/// Writes through a temporary file and a rename, making the folder if need be: a reader sees the old file or the
/// new one, never a part. True only once the new file, and its name, are on the disk; on false the old file is as
/// it was, unless the disk failed after the rename.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

} // namespace Platform
