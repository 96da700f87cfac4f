/*
 * Reports the live board's current question, or 0 without a board.
 */
#pragma once

#include "core/ports/board_port.h"
#include "play/board/game_board.h"

class LiveBoardPort final : public BoardPort {
public:
    int QuestionId() const override { return GameBoard::Core ? GameBoard::Core->QuestionId() : 0; }
};
