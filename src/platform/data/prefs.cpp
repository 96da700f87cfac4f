#include "platform/data/prefs.h"

#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/data/prefs_file.h"
#include "platform/device/log.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace Platform::Prefs {
namespace {

std::optional<PrefsFile> storage;
PrefsFile::Values values;
std::set<QString> changedKeys;
int edition = 0;
int storedEdition = 0;
bool lastCommitFailed = false;
bool lastSyncFailed = false;
bool hasTold = false;
Refusal lastRefusal = Refusal::Other;
std::function<void(Refusal)> tellSavingStopped;
std::function<void()> keepElsewhere;
bool wasSetAside = false;
bool wasMissing = false;
// Once another program is found holding the store, the frames no longer wait for it: they try again at each frame.
bool isCommitHeld = false;
bool isSyncHeld = false;

template <typename T>
T GetAs(const QString& key, const T& fallback)
{
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool IsChangeDue()
{
    return !changedKeys.empty() || edition != storedEdition;
}

/// Editions run from 1 to the most that SQLite's `user_version` holds, and on from 1 again.
constexpr qint64 EditionCount = std::numeric_limits<int>::max();

int NextEdition(int after)
{
    return after <= 0 || after >= EditionCount ? 1 : after + 1;
}

/// A change after the last commit that landed begins the next edition; while a commit is refused, the changes stay
/// due and of the same edition.
void BeginChange()
{
    if (edition == storedEdition)
        edition = NextEdition(edition);
}

Refusal CauseOf(const std::runtime_error& failure)
{
    const auto* refused = dynamic_cast<const PrefsFile::Refused*>(&failure);
    return refused ? refused->Why : Refusal::Other;
}

bool SetAside(const QString& file)
{
    QStringList companions;
    for (const char* companion : OwnFiles::StoreCompanions)
        companions << companion;
    return Platform::SetAside(file, companions);
}

/// Whether another program has this file open with SQLite's locks, which it holds on the log's index all along.
bool IsLockedElsewhere(const QByteArray& file)
{
    const int handle = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct flock probe{};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool isLocked = fcntl(handle, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
    ::close(handle);
    return isLocked;
}

/// A start without the right to write leaves the log and its index as unwritable as the store was, and once the
/// store may be written again they would still keep every commit out. An empty log holds nothing, so both may go
/// while no other program has them open.
void DropUnwritableEmptyLog(const QString& file)
{
    const QByteArray store = QFile::encodeName(file);
    const QByteArray log = store + "-wal";
    const QByteArray index = store + "-shm";
    const auto isStuck = [](const QByteArray& companion) {
        return ::access(companion.constData(), F_OK) == 0 && ::access(companion.constData(), W_OK) != 0;
    };
    if (::access(store.constData(), W_OK) != 0 || !(isStuck(log) || isStuck(index)) ||
        QFileInfo(QFile::decodeName(log)).size() > 0 || IsLockedElsewhere(store) || IsLockedElsewhere(index))
        return;
    Log::Warning("The saved game's empty log cannot be written, and is made anew");
    ::unlink(log.constData());
    ::unlink(index.constData());
}

} // namespace

void Open(const QString& file)
{
    constexpr int Attempts = 3;
    changedKeys.clear();
    const QFileInfo found(file);
    wasMissing = !found.exists() && !found.isSymLink();
    // SQLite takes an empty file for a new store, yet the game writes the first page of one at once: this store was
    // cut. Only before the first attempt, which may leave such a file itself.
    wasSetAside = found.isFile() && found.size() == 0;
    if (wasSetAside) {
        Log::Error("The saved game is damaged: it is empty");
        SetAside(file);
    }
    // Nothing that is not a file can be a store, and SQLite would only refuse to open it, at every start. Through a
    // link to nothing it would make its file wherever the link points, which is no place of the game's. A link to a
    // file is kept, as a player may keep the store on another disk: unlike a folder, whose files the game would
    // write and remove, the store shows that it is the game's own before anything is written into it, and another
    // program's database linked in its place is set aside unchanged (`PrefsFile::CheckOwner`).
    const bool isLinkToNothing = found.isSymLink() && !found.exists();
    if ((found.exists() && !found.isFile()) || isLinkToNothing) {
        Log::Error(isLinkToNothing ? "The saved game is damaged: it is a link to nothing"
                                   : "The saved game is damaged: it is not a file");
        if (!SetAside(file))
            throw Obstructed(QString("The saved game %1 is no file, and cannot be moved aside: %2")
                                 .arg(file, std::strerror(errno))
                                 .toStdString(),
                             found.fileName());
        wasSetAside = true;
    }
    // SQLite would wait for a pipe in place of its log as long as nothing writes into it, refuses at every start a
    // log that is a link, and would write a journal through one. A store that is itself a link keeps them beside
    // what it points to.
    for (const char* companion : OwnFiles::StoreCompanions) {
        if (IsOtherThanAFile(file + companion) || (!found.isSymLink() && QFileInfo(file + companion).isSymLink())) {
            Log::Error(QString("The saved game's %1 file is damaged: it is not a file").arg(companion));
            if (!Platform::SetAside(file + companion))
                throw Obstructed(QString("The saved game's %1 file is no file, and cannot be moved aside: %2")
                                     .arg(companion, std::strerror(errno))
                                     .toStdString(),
                                 found.fileName() + companion);
        }
    }
    DropUnwritableEmptyLog(file);
    isCommitHeld = false;
    isSyncHeld = false;
    for (int attempt = 1;; ++attempt) {
        try {
            values = storage.emplace(file).ReadAll();
            edition = storedEdition = storage->Edition();
            // A store whose first commit the disk refused holds its tables and nothing else.
            wasMissing = wasMissing || values.empty();
            return;
        } catch (const PrefsFile::Damaged& damage) {
            storage.reset();
            Log::Error(damage.what());
            SetAside(file);
            wasSetAside = true;
            values = storage.emplace(file).ReadAll();
            edition = storedEdition = storage->Edition();
            return;
        } catch (const std::runtime_error& failure) {
            // Busy or failing to read is no damage: the file stays for the next start.
            storage.reset();
            if (attempt == Attempts && CauseOf(failure) == Refusal::InUse)
                throw Held(failure.what());
            if (attempt == Attempts)
                throw;
        }
    }
}

bool WasSetAside()
{
    return wasSetAside;
}

bool WasMissing()
{
    return wasMissing;
}

void Close()
{
    Commit();
    storage.reset();
    values.clear();
}

std::optional<Value> Get(const QString& key)
{
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

bool HasKey(const QString& key)
{
    return values.contains(key);
}

int GetInt(const QString& key, int fallback)
{
    return GetAs(key, fallback);
}

float GetFloat(const QString& key, float fallback)
{
    return GetAs(key, fallback);
}

QString GetString(const QString& key, const QString& fallback)
{
    return GetAs(key, fallback);
}

int Edition()
{
    return edition;
}

int StoredEdition()
{
    return storedEdition;
}

void Supersede(int older)
{
    if (!IsLater(edition, older))
        edition = NextEdition(older);
}

qint64 EditionsAhead(int later, int than)
{
    if (later <= 0 || than <= 0)
        return 0;
    return (later - static_cast<qint64>(than) + EditionCount) % EditionCount;
}

bool IsLater(int later, int than)
{
    if (later <= 0 || than <= 0)
        return later > 0;
    const qint64 ahead = EditionsAhead(later, than);
    return ahead > 0 && ahead <= EditionCount / 2;
}

void Set(const QString& key, Value value)
{
    BeginChange();
    values.insert_or_assign(key, std::move(value));
    changedKeys.insert(key);
}

void DeleteKey(const QString& key)
{
    if (!values.contains(key))
        return;
    BeginChange();
    values.erase(key);
    changedKeys.insert(key);
}

void DeleteAll()
{
    if (!values.empty())
        BeginChange();
    for (const auto& [key, value] : std::exchange(values, {}))
        changedKeys.insert(key);
}

bool Commit()
{
    if (!IsChangeDue() || !storage)
        return !IsChangeDue();
    try {
        storage->WaitForLocks(!isCommitHeld);
        storage->Write(values, changedKeys, edition);
        changedKeys.clear();
        storedEdition = edition;
        isCommitHeld = false;
        lastCommitFailed = false;
        // Saving works again, so the next time it stops is news.
        hasTold = false;
    } catch (const std::runtime_error& failure) {
        // The changes stay due, so they land once the disk has room again.
        if (!std::exchange(lastCommitFailed, true))
            Log::Error(failure.what());
        lastRefusal = CauseOf(failure);
        isCommitHeld = lastRefusal == Refusal::InUse;
        if (tellSavingStopped && !std::exchange(hasTold, true))
            tellSavingStopped(lastRefusal);
        if (keepElsewhere)
            keepElsewhere();
    }
    return !lastCommitFailed;
}

bool Sync()
{
    if (!Commit() || !storage)
        return false;
    try {
        storage->WaitForLocks(!isSyncHeld);
        storage->Sync();
        isSyncHeld = false;
        lastSyncFailed = false;
        return true;
    } catch (const std::runtime_error& failure) {
        // A purchase may try again at every frame until the disk has room.
        if (!std::exchange(lastSyncFailed, true))
            Log::Error(failure.what());
        lastRefusal = CauseOf(failure);
        isSyncHeld = lastRefusal == Refusal::InUse;
        return false;
    }
}

Refusal LastRefusal()
{
    return lastRefusal;
}

void OnSavingStopped(std::function<void(Refusal)> tell)
{
    tellSavingStopped = std::move(tell);
}

void OnCommitRefused(std::function<void()> keep)
{
    keepElsewhere = std::move(keep);
}

} // namespace Platform::Prefs
