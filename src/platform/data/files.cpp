#include "platform/data/files.h"

#include "platform/data/refusal.h"
#include "platform/data/write_faults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace Platform {
namespace {

constexpr auto PartEnding = ".part";

/// Counts the writes of this process, and so tells its unfinished writes apart.
std::atomic<int> writes = 0;

QByteArray UnfinishedWrite(const QByteArray& path, pid_t process, decltype(writes)::value_type count)
{
    return path + '.' + QByteArray::number(process) + '.' + QByteArray::number(count) + PartEnding;
}

bool WriteAll(int file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = write(file, bytes.constData() + done, bytes.size() - done);
        if (written > 0) {
            done += written;
        } else if (written == 0) {
            errno = ENOSPC; // a disk that takes nothing more without saying why is as good as full
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// A rename is only lasting once the folder that holds it is.
bool SyncFolder(const QByteArray& folder)
{
    const int handle = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = handle >= 0 && fsync(handle) == 0;
    if (handle >= 0)
        close(handle);
    return isSynced;
}

} // namespace

std::unique_ptr<QFile> OpenFile(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    // Without waiting, since opening a pipe waits for a writer; and what was opened is checked, not its name, so
    // that nothing put in its place meanwhile is read either.
    const int handle = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    struct stat found{};
    auto file = std::make_unique<QFile>(path);
    if (fstat(handle, &found) != 0 || !S_ISREG(found.st_mode) ||
        !file->open(handle, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        const int error = S_ISREG(found.st_mode) ? errno : EINVAL;
        close(handle);
        errno = error;
        return nullptr;
    }
    return file;
}

std::optional<QByteArray> ReadFile(const QString& path, qint64 most)
{
    const std::unique_ptr<QFile> file = OpenFile(path);
    if (!file)
        return std::nullopt;
    // The size is the opened file's, yet it may grow while it is read: one byte past the bound tells.
    const qint64 size = file->size();
    QByteArray bytes = size <= most ? file->read(size + 1) : QByteArray();
    // A file whose size the system does not know, as those under /proc, says 0 and still holds bytes.
    constexpr qint64 Chunk = 1 << 16;
    while (size <= most && bytes.size() <= most) {
        const QByteArray more = file->read(std::min(most + 1 - bytes.size(), Chunk));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (size > most || bytes.size() > most) {
        errno = EFBIG;
        return std::nullopt;
    }
    return bytes;
}

bool IsOtherThanAFile(const QString& path)
{
    const int handle = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno != ENOENT && errno != EACCES;
    struct stat found{};
    const bool isOther = fstat(handle, &found) == 0 && !S_ISREG(found.st_mode);
    close(handle);
    return isOther;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, Refusal* why)
{
    const auto refused = [why](int error) {
        if (why)
            *why = RefusalOf(error);
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (path.isEmpty())
        return refused(EINVAL);
    if (!QDir().mkpath(folder))
        return refused(EIO);
    // Created as an ordinary file is, so that the user's umask and not a private mode decides who may read it.
    const QByteArray temporary = UnfinishedWrite(QFile::encodeName(path), getpid(), ++writes);
    unlink(temporary.constData()); // left by a killed game that had this process's id
    const int file = open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return refused(errno);
    // Every step is checked: a disk that is full may take a write and refuse its flush.
    int error = 0;
    if (WriteFaults::Refuses())
        error = ENOSPC;
    else if (!WriteAll(file, bytes))
        error = errno;
    else if (WriteFaults::RefusesFlush())
        error = ENOSPC;
    else if (fsync(file) != 0)
        error = errno;
    if (close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.constData());
        return refused(error);
    }
    return SyncFolder(QFile::encodeName(folder)) || refused(errno);
}

bool SetAside(const QString& path, const QStringList& companions)
{
    QString refuge = path + ".damaged";
    for (int number = 2; QFileInfo::exists(refuge) || QFileInfo(refuge).isSymLink(); ++number)
        refuge = QString("%1.damaged%2").arg(path).arg(number);
    // Unlike QFile::rename, which copies what it cannot rename, this also moves a folder, and never half of a file.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(refuge).constData()) != 0)
        return false;
    for (const QString& companion : companions)
        QFile::rename(path + companion, refuge + companion);
    return true;
}

QByteArray LongestUnfinishedWrite(const QByteArray& name)
{
    // The count wraps past its largest to its lowest, whose text is the widest.
    return UnfinishedWrite(name, std::numeric_limits<pid_t>::max(),
                           std::numeric_limits<decltype(writes)::value_type>::lowest());
}

void RemoveUnfinishedWrites(const QString& folder)
{
    // Only the names that ReplaceFile gives, FILE.PID.SERIAL.part: a user's own "notes.part" or "notes.1.part"
    // stays.
    static const QRegularExpression Temporary(R"(^.+\.[1-9][0-9]*\.[1-9][0-9]*\.part$)");
    QDirIterator parts(folder, {QString("*") + PartEnding}, QDir::Files | QDir::Hidden | QDir::System);
    while (parts.hasNext()) {
        const QFileInfo part = parts.nextFileInfo();
        if (Temporary.match(part.fileName()).hasMatch())
            QFile::remove(part.filePath());
    }
}

} // namespace Platform
