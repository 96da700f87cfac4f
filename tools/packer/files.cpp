/*
 * Reads, writes and lists files for the rest of the packer, and reads text out of JSON records.
 */
#include "packer/files.h"

#include <QDirIterator>

#include <filesystem>

namespace Packer {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

Json ReadJson(const QString& path)
{
    return Json::parse(ReadFile(path).toStdString());
}

void ReplaceFile(const QString& path, const QByteArray& bytes)
{
    // Not QSaveFile: it waits for the disk, and everything here can be made again.
    QFileInfo(path).dir().mkpath(".");
    // The draft lies beside its target, so the rename stays on one file system and swaps the file
    // in one step. If writing fails, the old file is untouched.
    QFile draft(path + ".new");
    // The flush must come before the rename, since the draft is still open and its last bytes may
    // be in Qt's buffer.
    if (!draft.open(QIODevice::WriteOnly) || draft.write(bytes) != bytes.size() || !draft.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
    std::filesystem::rename(draft.filesystemFileName(), path.toStdString());
}

QStringList ListFiles(const QDir& folder)
{
    QStringList files;
    for (QDirIterator entry(folder.absolutePath(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
        files.append(folder.relativeFilePath(entry.next()));
    // The iterator promises no order, so sorting keeps the results the same from run to run.
    files.sort();
    return files;
}

QString TextAt(const Json& record, const char* key)
{
    const auto member = record.find(key);
    // A member that is not a string counts as missing.
    return member != record.end() && member->is_string() ? QString::fromStdString(*member) : QString();
}

} // namespace Packer
