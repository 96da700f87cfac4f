#pragma once

#include "platform/time/animation_driver.h"

#include <QLockFile>

#include <chrono>

namespace Platform {

/// Brings up the services that need no window (settings, content, store, device) and runs the frames.
class Runtime {
public:
    struct Options {
        QString DataFolder;
        QString SettingsFile; ///< Laid over the shipped settings; may be empty.
    };

    /// Throws std::runtime_error with one line for the user when the game cannot start.
    explicit Runtime(const Options& options);
    ~Runtime();

    /// The packed content, beside the program.
    static QString ContentFolder();

    void RunFrame(std::chrono::microseconds elapsed);

private:
    QLockFile folderLock_;
    AnimationDriver animations_;
};

} // namespace Platform
