/*
 * Keeps a clock that starts from the server's time and advances with the frame clock.
 * `ServerTimeStartup` begins the ticking and the first request, and later scene loads and resumes
 * may ask for another. `Synchronise` stores the local and UTC bases, `Tick` renews the time
 * elapsed since then, and the getters add the two. Until a first reply succeeds, they answer from
 * `SteadyClock`.
 */
#include "core/server/server_time.h"

#include "core/serialization/network_serialization.h"
#include "core/time/steady_clock.h"
#include "core/url/game_url.h"
#include "platform/data/prefs.h"
#include "platform/data/settings.h"
#include "platform/device/app_events.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

using namespace Platform;

namespace Game::Server {
namespace {

constexpr auto RefreshInterval = 1800s;
constexpr auto WireFormat = "yyyy-MM-dd HH:mm:ss";

struct ServerTimeResponse {
    QString UtcTime;
    QString LocalTime;

    JSON_RECORD(ServerTimeResponse, UtcTime, LocalTime)
};

QStringList ServerTimeUrls()
{
    QStringList urls;
    for (const char* host : {"MirrorA", "MirrorB", "Time"})
        urls.append(Settings::HttpsUrl(host, "/server/severtime.php"));
    return urls;
}

std::optional<DateTime> ParseExactly(const QString& text)
{
    // Writing the parsed time back must reproduce the text, so an hour sent as `7:05:00` is
    // refused where the format writes `07:05:00`.
    if (const auto time = DateTime::TryParse(text); time && time->ToString(WireFormat) == text)
        return time;
    Log::Error("Invalid time format received from server: " + text);
    return std::nullopt;
}

/// Once for each installation, accepts a device clock that has been set far from the steady one.
void FollowDeviceClock()
{
    // Dividing by `1.0h` keeps the fraction, and the absolute value covers both directions: a gap
    // of 2.5 hours passes the test below, one of exactly 2 does not.
    const double hours = std::abs((DateTime(DeviceClock::Now()) - Utility::SteadyClock::Now()) / 1.0h);
    Log::Info(QString("ScalTime: %1").arg(hours));
    if (hours > 2 && Prefs::GetInt("UpdateTimeOff") == 0) {
        Utility::SteadyClock::UpdateOffset();
        Prefs::Set("UpdateTimeOff", 1);
    }
}

} // namespace

ServerTime* ServerTime::Instance()
{
    static ServerTime instance;
    return &instance;
}

void ServerTime::ServerTimeStartup()
{
    ServerTime* clock = Instance();
    // This is set before `Tick` first subtracts it. It also starts the refresh interval, so scene
    // loads soon after start-up send no further request.
    clock->clientSyncTime_ = FrameClock::RealTime();
    connect(AppEvents::Instance(), &AppEvents::SceneLoaded, clock, &ServerTime::RefreshServerTime);
    connect(AppEvents::Instance(), &AppEvents::Resumed, clock, &ServerTime::RefreshServerTime);
    clock->Tick();
    clock->GetServerTime();
}

DateTime ServerTime::GetLocalNow() const
{
    return successGetTime_ ? myServerTimeLocal_ + sinceSync_ : Utility::SteadyClock::Now();
}

DateTime ServerTime::GetUTCNow() const
{
    return successGetTime_ ? myServerTime_ + sinceSync_ : Utility::SteadyClock::UtcNow();
}

Task<> ServerTime::Tick()
{
    for (;;) {
        // The target is the next whole second: from 12.4 it is 13. Between ticks `sinceSync_`
        // stands still, so the getters move in steps of about a second.
        const auto next = std::chrono::floor<std::chrono::seconds>(FrameClock::RealTime()) + 1s;
        co_await WaitUntil([next] { return FrameClock::RealTime() >= next; });
        sinceSync_ = FrameClock::RealTime() - clientSyncTime_;
    }
}

Task<> ServerTime::GetServerTime()
{
    if (std::exchange(isProccessing_, true))
        co_return;
    // The guard comes after the early return, so a refused call cannot clear the flag of the
    // request still running. It covers every later exit.
    const auto finish = qScopeGuard([this] { isProccessing_ = false; });

    const QString text = co_await URL::GameURL(10).GET(ServerTimeUrls());
    const auto reply =
        co_await Network::Socket::NetworkSerialization::ToObjectNormalAsync<ServerTimeResponse>(text);
    if (!reply)
        co_return;
    if (reply->LocalTime.isEmpty()) {
        Log::Error("Empty or invalid time response from server.");
        co_return;
    }
    // A reply whose local time does not read tells nothing new, even once a basis is set.
    if (Synchronise(reply->UtcTime, reply->LocalTime) && CallbackConnected)
        CallbackConnected(GetLocalNow());
}

bool ServerTime::Synchronise(const QString& utcText, const QString& localText)
{
    const std::optional<DateTime> local = ParseExactly(localText);
    if (!local)
        return false;
    // This must run before the other fields change. When the UTC text does not read, `GetUTCNow`
    // carries on the present reading, from the previous basis or from `SteadyClock`.
    myServerTime_ = ParseExactly(utcText).value_or(GetUTCNow());
    myServerTimeLocal_ = *local;
    clientSyncTime_ = FrameClock::RealTime();
    // Without this reset, the getters would add the previous basis's elapsed time to the new one
    // until the next tick.
    sinceSync_ = {};
    successGetTime_ = true;
    Log::Info("Time received and set from server: " + local->ToString(WireFormat));
    return true;
}

void ServerTime::RefreshServerTime()
{
    // The interval runs from start-up or the last success, so after a failed request the next
    // event past it tries again.
    if (isProccessing_ || FrameClock::RealTime() - clientSyncTime_ < RefreshInterval)
        return;
    // The request is not awaited, so the device clock is checked without waiting for the reply.
    GetServerTime();
    FollowDeviceClock();
}

} // namespace Game::Server
