/*
 * Gives the calendar's events their sound paths. A name need not match its clip: `STAR_CONFIRM`
 * and `STAR_VICTORY` are chest sounds, and `NEXT_MONTH` is the next question's.
 */
#pragma once

namespace NewGame::DailyGame::DailyGame::DailySounds {

inline constexpr auto NEXT_MONTH = "sound/NEXT_QUESTION";
inline constexpr auto SELECT_DAY = "sound/NEXT_LEVEL";
inline constexpr auto UNLOCK_DAY = "sound/UNLOCK";
inline constexpr auto STAR_PICKING = "sound/GIFT_PICK";
inline constexpr auto STAR_SHOW = "sound/STAR_FLY";
inline constexpr auto STAR_ADDED = "sound/STAR_LAND";
inline constexpr auto STAR_CONFIRM = "sound/CHEST_START";
inline constexpr auto STAR_VICTORY = "sound/CHEST_OPEN";

} // namespace NewGame::DailyGame::DailyGame::DailySounds
