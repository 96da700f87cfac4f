/*
 * Paces the unlocking videos with a count of those watched and a stored moment at which the pause
 * ends. `AddTime` raises the count and restarts the pause with every video, but `VideoAdCheck`
 * looks at the pause only once the count has reached the limit.
 */
#include "daily/calendar/unlock_videos.h"

#include "core/hub/game_center.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "core/timers/game_timer.h"
#include "daily/calendar/daily_game_server.h"

namespace NewGame::DailyGame::DailyGame::UnlockVideos {
namespace {

using GameCenter::VideoAdsCoinsDailyGame;
using GameCenter::Store::LoadGame;
using GameCenter::Store::SaveGame;

constexpr auto PauseEndKey = "UnlockPuzzleVideo";

struct Limit {
    int Videos = 0;
    std::chrono::minutes Pause{};
};

/// Nothing when the configuration allows no videos, or does not say how many.
std::optional<Limit> LimitOf(const DailyServer& server)
{
    // Both the number of videos and the minutes of pause are read below, hence two entries at
    // least.
    if (!server.UnlockVideoAd || server.VideoAdLimit.size() < 2)
        return std::nullopt;
    return Limit{server.VideoAdLimit[0], std::chrono::minutes(server.VideoAdLimit[1])};
}

} // namespace

bool VideoAdCheck(const DailyServer& server, DateTime now)
{
    const std::optional limit = LimitOf(server);
    if (!limit)
        return false;
    if (VideoAdsCoinsDailyGame < limit->Videos)
        return true;

    const QString stored = LoadGame(PauseEndKey, QString());
    // With no stored end, a full pause starts now.
    const DateTime pauseEnd = stored.isEmpty()
                                  ? now + limit->Pause
                                  : Game::Utility::OwnMoment(Game::Utility::DateParse(stored), now, limit->Pause);
    if (GameTimer::Compare::Get(pauseEnd, now)) {
        SaveGame(PauseEndKey, pauseEnd.ToString());
        return false;
    }
    // With a limit of 3, a count of 3 falls to 2, so further checks pass until `AddTime` makes it
    // 3 again.
    VideoAdsCoinsDailyGame -= 1;
    return true;
}

void AddTime(const DailyServer& server, DateTime now)
{
    ++VideoAdsCoinsDailyGame;
    SaveGame(PauseEndKey, (now + LimitOf(server).value_or(Limit()).Pause).ToString());
}

} // namespace NewGame::DailyGame::DailyGame::UnlockVideos
