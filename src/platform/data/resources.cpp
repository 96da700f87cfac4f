/*
 * Indexes a folder tree once, from extensionless relative path to file path, and answers lookups
 * from that hash alone, so a file added later stays unknown until the next Mount.
 */
#include "platform/data/resources.h"

#include "platform/data/files.h"

#include <QDirIterator>

namespace Platform::Resources {
namespace {

QHash<QString, QString> files;

} // namespace

void Mount(const QString& folder)
{
    files.clear();
    const QDir root(folder);
    for (QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
        const QFileInfo file = walk.nextFileInfo();
        // Only the last suffix is dropped: "art/a.b.png" is keyed "art/a.b". Files that differ
        // only in that suffix share a key, and the one walked last wins.
        files.insert(root.relativeFilePath(file.dir().filePath(file.completeBaseName())), file.filePath());
    }
}

QString FileOf(const QString& path)
{
    return files.value(path);
}

bool Exists(const QString& path)
{
    return files.contains(path);
}

std::optional<QByteArray> Bytes(const QString& path)
{
    return ReadFile(FileOf(path), MostBytes);
}

std::optional<QString> Text(const QString& path)
{
    const std::optional<QByteArray> bytes = Bytes(path);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

} // namespace Platform::Resources
