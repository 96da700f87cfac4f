#include "platform/data/prefs_file.h"

#include "platform/data/write_faults.h"

#include <sqlite3.h>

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
    const int status = sqlite3_open(qUtf8Printable(file), &database);
    database_.reset(database);
    Check(status);
    // Another program reading the file, such as a backup, holds it only briefly.
    sqlite3_busy_timeout(database, 100);
    // With a write-ahead log a commit is atomic without waiting for the disk, which a frame cannot afford.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // A damaged page that no read touches, such as a free one, would otherwise fail some later commit.
    const Statement check = Prepare("PRAGMA quick_check");
    if (Check(sqlite3_step(check.get())) != SQLITE_ROW || TextColumn(check.get(), 0) != "ok")
        throw Damaged("The saved game is damaged: " + TextColumn(check.get(), 0).toStdString());
}

PrefsFile::Values PrefsFile::ReadAll()
{
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
        values.emplace(TextColumn(rows.get(), 0), ValueColumn(rows.get(), 1));
    return values;
}

void PrefsFile::Write(const Values& values, const std::set<QString>& keys)
{
    const Statement put = Prepare("REPLACE INTO prefs VALUES (?, ?)");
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
