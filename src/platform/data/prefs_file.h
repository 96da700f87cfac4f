#pragma once

#include "platform/data/prefs.h"
#include "platform/data/refusal.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// The SQLite file behind the key-value store. Every member throws std::runtime_error when it fails.
class PrefsFile {
public:
    using Values = std::map<QString, Prefs::Value>;

    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// A failure of the disk or of the file's rights or locks, not of its contents.
    struct Refused : std::runtime_error {
        Refused(const std::string& text, Refusal cause) : runtime_error(text), Why(cause) {}

        Refusal Why;
    };

    explicit PrefsFile(const QString& file);

    Values ReadAll();
    /// The count of commits that `Write` stores in the file's header; 0 for a file of an older version.
    int Edition();
    /// Stores these keys as `values` has them, or lacks them, and the edition, in one transaction.
    void Write(const Values& values, const std::set<QString>& keys, int edition);
    /// Waits until the disk itself holds every write so far.
    void Sync();
    /// Whether a write waits a moment for another program to let go of the file, or is refused at once.
    void WaitForLocks(bool wait);
    /// How often a write of any store has waited for another program so far.
    static int LockWaits();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int OpenDatabase(const QString& file, sqlite3** database);
    void CheckOwner();
    void CheckShape();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int status);
    Refusal RefusalOf(int status) const;
    /// Fails as a full disk would, when a test has said so.
    static void RefuseIfFaulted(bool isFlush = false);

    struct Handle {
        Handle() = default;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle();

        int Number = -1;
    };

    Handle folder_; ///< Open while the store is known by it, since its own name is too long for SQLite
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace Platform
