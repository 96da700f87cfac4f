#include "platform/data/files.h"

#include <QSaveFile>

namespace Platform {

std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace Platform
