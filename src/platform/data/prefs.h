#pragma once

#include "platform/data/refusal.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>

/// The key-value store, for the main thread. Reads and writes are in memory; the writes of one frame reach the
/// disk together or not at all.
namespace Platform::Prefs {

using Value = std::variant<int, float, QString>;

/// Something that is not a file stands where the store or its log belongs, and cannot be moved aside.
struct Obstructed : std::runtime_error {
    Obstructed(const std::string& text, QString name) : runtime_error(text), Name(std::move(name)) {}

    /// The name of what stands there, within the folder.
    QString Name;
};

/// Another program holds the store, and did not let go of it while the game waited.
struct Held : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A damaged file, or a folder or other thing in the file's place, is set aside and the store starts empty. Throws
/// `Obstructed` when that cannot be set aside, `Held` while another program holds it, and std::runtime_error when
/// there can be no file, or when the file stays busy or unreadable.
void Open(const QString& file);
/// Whether the last `Open` had to set a damaged file aside.
bool WasSetAside();
/// Whether the last `Open` found no file at all, or one without a single row, and began a new one.
bool WasMissing();
void Close();

std::optional<Value> Get(const QString& key);
bool HasKey(const QString& key);

// A value of another type reads as absent.
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

/// Counts the commits, so that a copy of the store can tell which of the two is newer. The values in memory are of
/// this edition, which climbs by one at the first change after the last commit that landed (or after `Open`); every
/// commit stores it with its rows. Past the most that the file's header holds it goes on from 1, so editions are
/// weighed with `IsLater`. 0 for a store of a version without editions.
int Edition();
/// The edition that the file holds: the one found at `Open`, or that of the last commit that landed.
int StoredEdition();
/// Makes the values in memory newer than `edition`, so that the next commit stores a later one than it.
void Supersede(int edition);
/// Whether `edition` came after `than`, counting on from 1 past the end: a later one lies less than half the count
/// ahead. None (0) is later than nothing, and every edition is later than none.
bool IsLater(int edition, int than);
/// How many editions `edition` lies ahead of `than`, counting on from 1 past the end; 0 where either is none.
qint64 EditionsAhead(int edition, int than);

void Set(const QString& key, Value value);
void DeleteKey(const QString& key);
void DeleteAll();

/// Runs at the end of every frame; call it sooner only when something outside the game is about to rely on a write.
/// False when the disk refused; the writes then stay due.
bool Commit();
/// As `Commit`, and waits until not even a power cut could undo it. Too slow for every frame.
bool Sync();

/// Why the disk refused the last commit or sync that failed.
Refusal LastRefusal();

/// Called at the first commit that the disk refuses after one that landed (or after the start), with the reason, so
/// that the player learns that saving has stopped and what would mend it.
void OnSavingStopped(std::function<void(Refusal)> tell);
/// Called at every commit that the disk refuses, so that what is due can be kept in another copy meanwhile.
void OnCommitRefused(std::function<void()> keep);

} // namespace Platform::Prefs
