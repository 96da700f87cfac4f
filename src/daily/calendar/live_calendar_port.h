/*
 * Implements `CalendarPort` by forwarding to `DailyGame`, so that code holding the port needn't
 * include the calendar. It keeps no state: each call reads `DailyGame` afresh, and the assets come
 * back as a copy.
 */
#pragma once

#include "daily/calendar/daily_game.h"
#include "play/ports/calendar_port.h"

namespace NewGame::DailyGame::DailyGame {

class LiveCalendarPort final : public CalendarPort {
public:
    Task<bool> Connect() override { return DailyGame::Connect(); }
    bool CompletedVictory() const override { return DailyGame::CompletedVictory; }
    BuildCrossLevel PuzzleContent() const override { return DailyGame::PUZZLE_CONTENT; }
    std::vector<DailyAssets> PuzzleAssets() const override { return DailyGame::PUZZLE_ASSETS; }
    int CalendarLevel() const override { return DailyGame::CALENDAR_LEVEL.ToNumber(); }
    bool PuzzleVictory() override { return DailyGame::PuzzleVictory(); }
};

} // namespace NewGame::DailyGame::DailyGame
