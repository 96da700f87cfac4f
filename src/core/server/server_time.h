#pragma once

#include "core/time/date_time.h"
#include "platform/time/wait.h"

namespace Game::Server {

/// The trusted clock: the server's time, moved on once a second by the frame clock, which the player cannot set.
/// Until the first successful fetch it answers with the tamper-resistant device clock.
class ServerTime final : public QObject {
public:
    static ServerTime* Instance();
    /// Starts the ticks and the first fetch. Called once, before the first scene.
    static void ServerTimeStartup();

    /// Called after each successful fetch; one that came before the listener was set is not replayed.
    std::function<void(DateTime)> CallbackConnected;

    DateTime GetLocalNow() const;
    DateTime GetUTCNow() const;
    bool SuccessGetTime() const { return successGetTime_; }

    Task<> GetServerTime();
    /// Fetches again when half an hour has passed since the last success.
    void RefreshServerTime();

private:
    ServerTime() = default;

    Task<> Tick();
    /// False, and nothing changed, unless the local time reads.
    bool Synchronise(const QString& utcText, const QString& localText);

    DateTime myServerTime_;
    DateTime myServerTimeLocal_;
    Seconds clientSyncTime_{};
    Seconds sinceSync_{}; ///< As of the last tick.
    bool successGetTime_ = false;
    bool isProccessing_ = false;
};

} // namespace Game::Server
