#pragma once

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <map>

/// Every entry below the folder, by its path: a digest of a file's bytes, a link's target, or that it is a folder.
/// Two that are equal tell that nothing in the folder was written, made, removed or renamed.
inline std::map<QString, QString> FolderContents(const QString& folder)
{
    std::map<QString, QString> contents;
    for (QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         walk.hasNext();) {
        const QFileInfo entry = walk.nextFileInfo();
        QFile file(entry.filePath());
        if (entry.isSymLink())
            contents[entry.filePath()] = "-> " + entry.symLinkTarget();
        else if (entry.isFile() && file.open(QIODevice::ReadOnly))
            contents[entry.filePath()] =
                QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        else
            contents[entry.filePath()] = "folder";
    }
    return contents;
}
