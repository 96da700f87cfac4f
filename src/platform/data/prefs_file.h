#pragma once

#include "platform/data/prefs.h"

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

    explicit PrefsFile(const QString& file);

    Values ReadAll();
    /// Stores these keys as `values` has them, or lacks them, in one transaction.
    void Write(const Values& values, const std::set<QString>& keys);
    /// Waits until the disk itself holds every write so far.
    void Sync();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int status);
    /// Fails as a full disk would, when a test has said so.
    static void RefuseIfFaulted();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace Platform
