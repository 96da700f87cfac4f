#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// The names of what the game keeps in its data folder, in one place: whatever sweeps, guards or measures the
/// folder knows the game's own files from here, and leaves every other file as it is.
namespace Platform::OwnFiles {

// In the data folder itself.
constexpr auto Lock = "lock";
/// Made and removed at once, to learn why the folder refuses the store.
constexpr auto Probe = ".probe";
constexpr auto Store = "prefs.sqlite";
/// Beside the store: its log, the log's index, and the journal of a store that is being made.
constexpr std::array<const char*, 3> StoreCompanions{"-wal", "-shm", "-journal"};
constexpr auto ClientId = "client-id";
constexpr auto Profile = "database.bytes";
constexpr auto SimulatedStore = "simulated-store.json";
constexpr auto SimulatedNotifications = "simulated-notifications.json";
/// What a share writes, each as LOGO.png, and each capture as LOGO1.png, LOGO2.png and on.
constexpr auto GameLogo = "GameLogo";
constexpr auto StoryLogo = "StoryLogo";
/// The ending that a file set aside takes, and after it a number from 2 on.
constexpr auto SetAsideEnding = ".damaged";

/// The picture caches, folders in the data folder that hold pictures by the names that a server gives them.
constexpr auto Offers = "offers";
constexpr auto Banner = "banner";
constexpr auto Downloads = "download";
constexpr std::array<const char*, 3> PictureCaches{Offers, Banner, Downloads};

/// Every file and folder that the game makes in the data folder by a name of its own, the store's companions
/// included: not the pictures, nor the captures of a share, nor what is set aside.
QStringList Names();
/// The files of `Names` that a start sets aside where it finds a link in their place. Not the store and its
/// companions, which opening the store judges.
QStringList GuardedFiles();

/// Whether the game writes a file of this name into the data folder by `ReplaceFile`.
bool IsReplacedByName(const QString& name);
/// Whether a picture cache may hold a file of this name: a PNG or JPEG picture's, without a way out of the folder.
bool IsPictureName(const QString& name);

/// The name under which `ReplaceFile` writes a file of this name before it renames it into place.
QString UnfinishedWrite(const QString& name, qint64 process, int serial);
/// Whether `name` is what `ReplaceFile` writes before the rename, for a file of a name that `isOwn` takes for one
/// of the game's.
bool IsUnfinishedWrite(const QString& name, bool (*isOwn)(const QString&));
/// The longest name of a file of the game's in the data folder itself: of `Names` and the captures of a share, as
/// they are, as `ReplaceFile` writes them before the rename, and as `SetAside` renames them, each with the widest
/// numbers that it may hold. What the data folder's path must leave room for.
QString LongestName();

} // namespace Platform::OwnFiles
