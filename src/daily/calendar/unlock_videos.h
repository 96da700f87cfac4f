#pragma once

#include "core/time/date_time.h"

namespace NewGame::DailyGame::DailyGame {

struct DailyServer;

/// The pacing of the videos that unlock a day: a few a day at will, and then one after each pause.
namespace UnlockVideos {

/// Whether a video may be offered. Asking after a pause has passed gives one video back, watched or not.
bool VideoAdCheck(const DailyServer& server, DateTime now);
/// Books a watched video.
void AddTime(const DailyServer& server, DateTime now);

} // namespace UnlockVideos
} // namespace NewGame::DailyGame::DailyGame
