#pragma once

#include "platform/time/animation_driver.h"

#include <QLockFile>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace Platform {

/// Brings up the services that need no window (settings, content, store, device) and runs the frames.
class Runtime {
public:
    struct Options {
        QString DataFolder;
        QString SettingsFile; ///< Laid over the shipped settings; may be empty.
    };

    /// The data folder cannot hold the saved game: a fault of the player's device rather than of the game.
    struct FolderFault : std::runtime_error {
        /// `InUse`: another game has the folder. `Held`: another program holds the store. `Obstructed`: something
        /// that the game cannot move stands where its store belongs. `TooLong`: the folder's path leaves no room
        /// for some file of the game's under it, as the system or the store names files.
        enum class Cause { Full, ReadOnly, InUse, Held, Obstructed, TooLong, Denied, Other };

        FolderFault(Cause cause, const std::string& text, QString obstacle = {})
            : runtime_error(text), Why(cause), Obstacle(std::move(obstacle))
        {}

        Cause Why;
        /// With `Obstructed`, the name of what stands in the way; with `Denied`, of the file that may not be
        /// opened, or none where the game may not enter the folder itself.
        QString Obstacle;
    };

    /// Throws std::runtime_error with one line for the user when the game cannot start. When only the data folder
    /// fails, `Fault` says why and the store stays closed.
    explicit Runtime(const Options& options);
    ~Runtime();

    /// The packed content, beside the program.
    static QString ContentFolder();

    void RunFrame(std::chrono::microseconds elapsed);

    const std::optional<FolderFault>& Fault() const { return fault_; }

private:
    QLockFile folderLock_;
    std::optional<FolderFault> fault_;
    AnimationDriver animations_;
};

} // namespace Platform
