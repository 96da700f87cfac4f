#pragma once

#include "platform/data/json.h"

namespace Game::MyGame {

/// What a reward or a purchase adds to the player's balances.
struct Purchases {
    int Coins = 0;
    int Rings = 0;
    int Letter = 0;
    int Erase = 0;
    int Blast = 0;
    int Word = 0;

    bool operator==(const Purchases&) const = default;
    JSON_RECORD(Purchases, Coins, Rings, Letter, Erase, Blast, Word)
};

} // namespace Game::MyGame
