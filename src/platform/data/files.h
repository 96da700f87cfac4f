#pragma once

#include "platform/data/refusal.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Platform {

/// Opens only an ordinary file, for reading: a pipe, device or folder in its place opens as none, and never waits.
std::unique_ptr<QFile> OpenFile(const QString& path);
/// Reads only an ordinary file, as `OpenFile` opens it, and only one of at most `most` bytes: a larger one is as
/// good as damaged, and reads as none with `errno` set to EFBIG, having taken no more memory than its bound.
std::optional<QByteArray> ReadFile(const QString& path, qint64 most);
/// Whether something that is not an ordinary file, such as a pipe or a folder, stands at `path`. Never waits.
bool IsOtherThanAFile(const QString& path);

/// Writes through a temporary file and a rename, making the folder if need be: a reader sees the old file or the
/// new one, never a part. True only once the new file, and its name, are on the disk; on false the old file is as
/// it was, unless the disk failed after the rename. On false, `why` learns what the disk refused.
bool ReplaceFile(const QString& path, const QByteArray& bytes, Refusal* why = nullptr);

/// The longest name that `ReplaceFile` may give its unfinished write of a file of this name, with the widest
/// process id and count of writes: the room that the file takes in its folder.
QByteArray LongestUnfinishedWrite(const QByteArray& name);

/// Moves a file that cannot be used out of the way, and the files named after it with these endings along with it,
/// to NAME.damaged (or .damaged2 and on), where it is kept for whoever can mend it. False when the file itself
/// stayed.
bool SetAside(const QString& path, const QStringList& companions = {});

/// Removes what the writes of `ReplaceFile` that a kill cut short left in this folder, and nothing of its
/// subfolders. Only for a folder that no other program is writing into.
void RemoveUnfinishedWrites(const QString& folder);

} // namespace Platform
