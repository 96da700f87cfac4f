#include "platform/runtime.h"

#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/desktop/machine.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/net/http.h"
#include "platform/scene/scene_component.h"
#include "platform/time/worker.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <limits>

namespace Platform {
namespace {

using Cause = Runtime::FolderFault::Cause;

/// What the system answers when a byte is written into the folder: 0, or the error number.
int WriteError(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + '/' + OwnFiles::Probe);
    // Only into a file of its own: a link left in its place would lead the byte out of the folder.
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return errno;
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return errno;
    const int error = ::write(file, "x", 1) == 1 && ::fsync(file) == 0 ? 0 : errno;
    ::close(file);
    ::unlink(path.constData());
    return error;
}

/// Whether the system could not name some file of the game's in the folder, which would leave that file unwritten
/// or unread: a path takes PATH_MAX bytes with its ending NUL, and each of its names NAME_MAX. The longest are the
/// unfinished writes, and the files set aside.
bool IsTooLongForTheSystem(const QString& folder)
{
    // The lock is named under the folder as it was given, the other files under its absolute path, which is
    // without any "..".
    QByteArray path = QFile::encodeName(QDir(folder).absolutePath());
    if (const QByteArray given = QFile::encodeName(folder); given.size() > path.size())
        path = given;
    const qsizetype longest = QFile::encodeName(OwnFiles::LongestName()).size();
    const QList<QByteArray> parts = path.split('/');
    return path.size() + 1 + longest + 1 > PATH_MAX || longest > NAME_MAX ||
           std::ranges::any_of(parts, [](const QByteArray& part) { return part.size() > NAME_MAX; });
}

/// SQLite takes no name longer than its limit, less room for its log's ending, and the store reaches a file of a
/// longer one only by a short name under /proc, which a system may lack.
bool IsTooLongForTheStore(const QString& folder)
{
    const QByteArray store = QFile::encodeName(QDir(folder).canonicalPath() + "/prefs.sqlite");
    return store.size() + 8 > sqlite3_vfs_find(nullptr)->mxPathname && !QFileInfo("/proc/self/fd").isDir();
}

/// A file of the save, and the rights that the game needs to it.
struct SaveFile {
    const char* Name;
    int Rights;
};

/// Read before the store: the lock, whose holder a game that cannot read it would take for gone, and what the
/// profile keeps, which a game that cannot read it would take for damaged and set aside or write anew.
constexpr std::array FilesBesideTheStore{SaveFile{OwnFiles::Lock, R_OK}, SaveFile{OwnFiles::Profile, R_OK},
                                         SaveFile{OwnFiles::ClientId, R_OK}};
/// Looked at once SQLite has refused them, since an unwritable log that holds nothing is made anew. The store
/// itself opens without the right to write, as a start that cannot save; its log and index are written by any
/// reading.
constexpr std::array StoreFiles{SaveFile{"prefs.sqlite", R_OK}, SaveFile{"prefs.sqlite-wal", R_OK | W_OK},
                                SaveFile{"prefs.sqlite-shm", R_OK | W_OK}};

/// The first of these files that is there but that the system does not let the game open, which only giving the
/// right back can mend.
template <size_t Count>
QString DeniedFile(const QString& folder, const std::array<SaveFile, Count>& files)
{
    for (const auto& [name, rights] : files) {
        const QByteArray path = QFile::encodeName(folder + '/' + name);
        if (::access(path.constData(), F_OK) == 0 && ::access(path.constData(), rights) != 0 && errno == EACCES)
            return name;
    }
    return {};
}

/// Whether the system lets the game into the folder, without which it could open none of its files. A folder that
/// is not there yet is made later.
bool MayEnter(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), X_OK) == 0 || errno != EACCES;
}

/// Nothing of the save is to be touched where something of it may not be read, since a game that cannot read a file
/// takes it for missing or damaged.
void CheckRights(const QString& folder)
{
    if (!MayEnter(folder))
        throw Runtime::FolderFault(Cause::Denied,
                                   QString("The data folder %1 may not be entered").arg(folder).toStdString());
    if (const QString denied = DeniedFile(folder, FilesBesideTheStore); !denied.isEmpty())
        throw Runtime::FolderFault(
            Cause::Denied, QString("The data folder's %1 may not be read").arg(denied).toStdString(), denied);
}

Runtime::FolderFault FaultOf(const QString& folder, const std::string& detail)
{
    const int error = WriteError(folder);
    const auto fault = [&folder](Cause cause, const QString& reason) {
        return Runtime::FolderFault(cause, QString("The data folder %1 %2").arg(folder, reason).toStdString());
    };
    if (error == ENAMETOOLONG)
        return fault(Cause::TooLong, "has a path longer than the system takes");
    if (error == 0 && IsTooLongForTheStore(folder))
        return fault(Cause::TooLong, "has a path longer than the saved game takes without /proc");
    if (error == ENOSPC || error == EDQUOT)
        return fault(Cause::Full, "has no space left");
    if (error == EROFS || error == EACCES || error == EPERM)
        return fault(Cause::ReadOnly, "is read-only");
    if (error != 0)
        return fault(Cause::Other, QString("is not writable: ") + std::strerror(error));
    return {Cause::Other, detail};
}

/// Qt takes a lock over from a dead process only when the lock names it and this machine's name; a lock file left
/// empty by a kill, or written under another name of the machine, would keep the folder forever.
bool IsLeftOver(const QLockFile& lock)
{
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    qint64 holder = 0;
    if (lock.getLockInfo(&holder, nullptr, nullptr) && holder > 0)
        return ::kill(static_cast<pid_t>(holder), 0) != 0 && errno == ESRCH;
    // A lock file is written the moment it is made, so only one being made right now may be unreadable.
    return QFileInfo(lock.fileName()).lastModified().secsTo(QDateTime::currentDateTime()) > 10;
}

void Claim(const QString& folder, QLockFile& lock)
{
    // Never stale by age, which a long game reaches: only the death of its process frees the folder.
    lock.setStaleLockTime(0);
    if (!QDir().mkpath(folder))
        throw FaultOf(folder, QString("The data folder %1 cannot be made").arg(folder).toStdString());
    // Reading a pipe in its place would wait for a writer for ever, and through a link the game would read, and
    // take over, a file that is not its own.
    if (QFileInfo(lock.fileName()).isSymLink() || IsOtherThanAFile(lock.fileName())) {
        Log::Error("The data folder's lock is a link or not a file, and is set aside");
        SetAside(lock.fileName());
    }
    // A lock holds a process id and three names, and Qt reads a larger one whole: no game wrote it.
    constexpr qint64 MostLockBytes = 4096;
    if (QFileInfo(lock.fileName()).size() > MostLockBytes) {
        Log::Error("The data folder's lock is too large to be one, and is set aside");
        SetAside(lock.fileName());
    }
    if (lock.tryLock())
        return;
    // A lock that a gone game left in a folder that may not be written stays, and only says why nothing can be
    // saved.
    const bool isLeftOver = IsLeftOver(lock);
    const bool isRemoved = isLeftOver && lock.removeStaleLockFile();
    if (isRemoved && lock.tryLock())
        return;
    if (lock.error() == QLockFile::LockFailedError && (!isLeftOver || isRemoved))
        throw Runtime::FolderFault(
            Cause::InUse, QString("The data folder %1 is in use by another game").arg(folder).toStdString());
    throw FaultOf(folder, QString("The data folder %1 cannot be locked").arg(folder).toStdString());
}

/// The game follows no link out of its data folder: one in place of a file of its own is set aside, and what it
/// leads to is neither read nor written. The store is judged by what it links to when it is opened.
void GuardOwnFiles(const QString& folder)
{
    for (const QString& name : OwnFiles::GuardedFiles())
        SetAsideLink(folder + '/' + name);
    RemoveUnfinishedWrites(folder, OwnFiles::IsReplacedByName);
}

void OpenStore(const QString& folder)
{
    try {
        Prefs::Open(folder + '/' + OwnFiles::Store);
    } catch (const Prefs::Obstructed& failure) {
        throw Runtime::FolderFault(Cause::Obstructed, failure.what(), failure.Name);
    } catch (const Prefs::Held& failure) {
        throw Runtime::FolderFault(Cause::Held, failure.what());
    } catch (const std::runtime_error& failure) {
        if (const QString denied = DeniedFile(folder, StoreFiles); !denied.isEmpty())
            throw Runtime::FolderFault(Cause::Denied, failure.what(), denied);
        throw FaultOf(folder, failure.what());
    }
}

} // namespace

Runtime::Runtime(const Options& options) : folderLock_(options.DataFolder + '/' + OwnFiles::Lock)
{
    Log::CaptureQtWarnings();
    Settings::Load(ContentFolder() + "/settings.json", options.SettingsFile);
    if (const QString certificate = Settings::Text("TrustedCertificate"); !certificate.isEmpty())
        Http::TrustCertificate(certificate);
    Resources::Mount(ContentFolder() + "/game");

    try {
        if (IsTooLongForTheSystem(options.DataFolder))
            throw FolderFault(Cause::TooLong, QString("The data folder %1 has a path too long for the game's files")
                                                  .arg(options.DataFolder)
                                                  .toStdString());
        CheckRights(options.DataFolder);
        Claim(options.DataFolder, folderLock_);
        // No other game can be writing them now.
        GuardOwnFiles(options.DataFolder);
        OpenStore(options.DataFolder);
    } catch (const FolderFault& fault) {
        fault_ = fault;
    }
    Device() = Desktop::DescribeMachine(options.DataFolder);
}

Runtime::~Runtime()
{
    CancelAllTasks();
    FinishWorkers();
    emit AppEvents::Instance() -> Closing();
    CancelAllTasks();
    FinishWorkers();
    Http::CloseConnections();
    Prefs::Close();
}

QString Runtime::ContentFolder()
{
    return QCoreApplication::applicationDirPath() + "/content";
}

void Runtime::RunFrame(std::chrono::microseconds elapsed)
{
    FrameClock::Advance(elapsed);
    SceneComponent::StartPending();
    SceneComponent::FrameAll();
    FrameClock::ResumeDueWaits();
    animations_.advance();
    Prefs::Commit();
}

} // namespace Platform
