/*
 * Forwards the port's calls to GameWinner's static functions, so it needs no panel and holds no
 * state.
 */
#pragma once

#include "meta/ladder/game_winner.h"
#include "play/ports/ladder_port.h"

class WinnerLadderPort final : public LadderPort {
public:
    void SetTimerUnlock() override { Game::MyGame::GameWinner::SetTimerUnlock(); }
    void Add() override { Game::MyGame::GameWinner::Add(); }
};
