#include "platform/data/prefs_file.h"

#include "platform/data/write_faults.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <limits>

namespace Platform {
namespace {

void Bind(sqlite3_stmt* statement, int index, const Prefs::Value& value)
{
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const QByteArray text = std::get<QString>(value).toUtf8();
        sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

QString TextColumn(sqlite3_stmt* row, int index)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(row, index));
}

/// A stored number that the game could not have written stops at the nearest end of its type, never wraps.
template <typename Number, typename Wide>
Number Bounded(Wide value)
{
    constexpr auto Least = static_cast<Wide>(std::numeric_limits<Number>::lowest());
    constexpr auto Most = static_cast<Wide>(std::numeric_limits<Number>::max());
    return static_cast<Number>(std::clamp(value, Least, Most));
}

Prefs::Value ValueColumn(sqlite3_stmt* row, int index)
{
    switch (sqlite3_column_type(row, index)) {
    case SQLITE_INTEGER: return Bounded<int>(sqlite3_column_int64(row, index));
    case SQLITE_FLOAT: return Bounded<float>(sqlite3_column_double(row, index));
    default: return TextColumn(row, index);
    }
}

std::atomic<int> lockWaits = 0;

/// Another program reading the file, such as a backup, holds it only briefly: up to 100 ms.
int WaitABit(void* /*unused*/, int tries)
{
    constexpr int Tries = 20;
    ++lockWaits;
    if (tries >= Tries)
        return 0;
    sqlite3_sleep(5);
    return 1;
}

/// The system's own, but for a name that is already whole: resolving the folder's handle would give back the long
/// name that it stands for.
int KeepName(sqlite3_vfs* /*unused*/, const char* name, int size, char* whole)
{
    if (std::strlen(name) >= static_cast<size_t>(size))
        return SQLITE_CANTOPEN;
    std::strcpy(whole, name);
    return SQLITE_OK;
}

const char* HandleFileSystem()
{
    static const char* const name = [] {
        static sqlite3_vfs handles = *sqlite3_vfs_find(nullptr);
        handles.zName = "velmorinta-handle";
        handles.xFullPathname = KeepName;
        sqlite3_vfs_register(&handles, 0);
        return handles.zName;
    }();
    return name;
}

} // namespace

Refusal PrefsFile::RefusalOf(int status) const
{
    switch (status & 0xFF) {
    case SQLITE_FULL: return Refusal::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Refusal::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Refusal::InUse;
    default:
        // An input or output error says no more than that; the system's own error number says why.
        return Platform::RefusalOf(sqlite3_system_errno(database_.get()));
    }
}

PrefsFile::PrefsFile(const QString& file) : database_(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int status = OpenDatabase(file, &database);
    database_.reset(database);
    Check(status);
    WaitForLocks(true);
    // Before anything is written, so that another program's file stays as it was: even closing would otherwise move
    // its log into it. A log that only this reading makes holds nothing, and closing takes it away again.
    const char* log = sqlite3_filename_wal(sqlite3_db_filename(database_.get(), "main"));
    if (log && ::access(log, F_OK) == 0)
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckOwner();
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A damaged page that no read touches, such as a free one, would otherwise fail some later commit.
    if (const Statement check = Prepare("PRAGMA quick_check");
        Check(sqlite3_step(check.get())) != SQLITE_ROW || TextColumn(check.get(), 0) != "ok")
        throw Damaged("The saved game is damaged: " + TextColumn(check.get(), 0).toStdString());
    // Before anything is changed, so that a store of another shape is set aside as it was.
    CheckShape();
    // With a write-ahead log a commit is atomic without waiting for the disk, which a frame cannot afford.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

int PrefsFile::OpenDatabase(const QString& file, sqlite3** database)
{
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const QFileInfo found(file);
    const QByteArray path = QFile::encodeName(found.absoluteDir().canonicalPath() + '/' + found.fileName());
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // SQLite takes no name longer than its limit, less room for its journal's ending; through a handle on the
    // folder the same file has a short name.
    if (found.absoluteDir().canonicalPath().isEmpty() || path.size() + 8 <= system->mxPathname)
        return sqlite3_open_v2(QFile::encodeName(file).constData(), database, Flags, nullptr);
    folder_.Number = open(QFile::encodeName(found.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_.Number < 0)
        return sqlite3_open_v2(QFile::encodeName(file).constData(), database, Flags, nullptr);
    const QByteArray handle =
        "/proc/self/fd/" + QByteArray::number(folder_.Number) + '/' + QFile::encodeName(found.fileName());
    return sqlite3_open_v2(handle.constData(), database, Flags, HandleFileSystem());
}

PrefsFile::Handle::~Handle()
{
    if (Number >= 0)
        close(Number);
}

void PrefsFile::CheckOwner()
{
    // The game keeps nothing in its file but its table, the index that a table of another version keeps of its
    // keys, and the statistics that SQLite itself gathers when asked to. A file that holds more, such as another
    // program's database to which the store's name is linked, is not the game's: neither its tables nor its journal
    // are the game's to change.
    const Statement others =
        Prepare("SELECT type, name FROM sqlite_schema WHERE NOT (type = 'table' AND name = 'prefs') "
                "AND NOT (type = 'index' AND tbl_name = 'prefs') AND name NOT LIKE 'sqlite\\_stat%' ESCAPE '\\' "
                "ORDER BY name LIMIT 3");
    QStringList found;
    while (Check(sqlite3_step(others.get())) == SQLITE_ROW)
        found << TextColumn(others.get(), 0) + ' ' + TextColumn(others.get(), 1).left(40);
    if (!found.isEmpty())
        throw Damaged("The saved game holds what the game never keeps: " + found.join(", ").toStdString());
}

void PrefsFile::CheckShape()
{
    // A table of another shape, such as one with a column that another version of the game added, must still take
    // the game's rows and give each key one row; else no commit could ever land, and the store is as good as
    // damaged. Tried in a transaction that is undone, so that nothing is written.
    const auto tried = [this](const char* sql) {
        const int status = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) & 0xFF;
        if (status == SQLITE_ERROR || status == SQLITE_CONSTRAINT || status == SQLITE_MISMATCH)
            throw Damaged(std::string("The saved game is of another shape: ") + sqlite3_errmsg(database_.get()));
        return status == SQLITE_OK;
    };
    if (!tried("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID"))
        Execute("SELECT 1 FROM prefs LIMIT 0"); // not to be written: the table must at least be there to read
    Execute("BEGIN");
    const auto undo = qScopeGuard([this] { sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
    if (!tried("REPLACE INTO prefs (key, value) VALUES ('', 1); REPLACE INTO prefs (key, value) VALUES ('', 2); "
               "REPLACE INTO prefs (key, value) VALUES (' real', 2.0), (' text', '2')"))
        return; // a store that may not be written is no sign of its shape
    const Statement rows = Prepare("SELECT count(*), sum(value) FROM prefs WHERE key = ''");
    Check(sqlite3_step(rows.get()));
    if (sqlite3_column_int(rows.get(), 0) != 1 || sqlite3_column_int(rows.get(), 1) != 2)
        throw Damaged("The saved game is of another shape: a key may have more than one row");
    // A column of a declared type turns some values into another: of text, every number into text; of numbers, a
    // text of digits, or a whole real, into a number. The game would then read each such key as missing.
    const Statement kinds = Prepare("SELECT count(*) FROM prefs WHERE (key, typeof(value)) IN "
                                    "(VALUES ('', 'integer'), (' real', 'real'), (' text', 'text'))");
    Check(sqlite3_step(kinds.get()));
    if (sqlite3_column_int(kinds.get(), 0) != 3)
        throw Damaged(
            "The saved game is of another shape: a value may come back as another type than it was written");
}

void PrefsFile::WaitForLocks(bool wait)
{
    if (wait)
        sqlite3_busy_handler(database_.get(), WaitABit, nullptr);
    else
        sqlite3_busy_handler(database_.get(), nullptr, nullptr);
}

int PrefsFile::LockWaits()
{
    return lockWaits;
}

PrefsFile::Values PrefsFile::ReadAll()
{
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
        values.emplace(TextColumn(rows.get(), 0), ValueColumn(rows.get(), 1));
    return values;
}

int PrefsFile::Edition()
{
    const Statement edition = Prepare("PRAGMA user_version");
    Check(sqlite3_step(edition.get()));
    return sqlite3_column_int(edition.get(), 0);
}

void PrefsFile::Write(const Values& values, const std::set<QString>& keys, int edition)
{
    const Statement put = Prepare("REPLACE INTO prefs (key, value) VALUES (?, ?)");
    const Statement drop = Prepare("DELETE FROM prefs WHERE key = ?");

    Execute("BEGIN");
    auto rollBack = qScopeGuard([this] { sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr); });
    for (const QString& key : keys) {
        const auto entry = values.find(key);
        sqlite3_stmt* statement = entry == values.end() ? drop.get() : put.get();
        Bind(statement, 1, key);
        if (entry != values.end())
            Bind(statement, 2, entry->second);
        Check(sqlite3_step(statement));
        sqlite3_reset(statement);
    }
    // A field of the header, which commits with the rows.
    Execute(("PRAGMA user_version = " + std::to_string(edition)).c_str());
    RefuseIfFaulted();
    Execute("COMMIT");
    rollBack.dismiss();
}

void PrefsFile::Sync()
{
    RefuseIfFaulted(true);
    Check(sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

void PrefsFile::RefuseIfFaulted(bool isFlush)
{
    if (WriteFaults::Refuses() || (isFlush && WriteFaults::RefusesFlush()))
        throw Refused("The saved game cannot be used: database or disk is full", Refusal::Full);
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void PrefsFile::Execute(const char* sql)
{
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int PrefsFile::Check(int status)
{
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
        return status;
    const std::string message = std::string("The saved game cannot be used: ") + sqlite3_errmsg(database_.get());
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        throw Damaged(message);
    throw Refused(message, RefusalOf(status));
}

} // namespace Platform
