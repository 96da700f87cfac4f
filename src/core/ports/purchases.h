#pragma once

#include "platform/data/json.h"

#include <algorithm>

namespace Game::MyGame {

/// What a reward or a purchase adds to the player's balances.
struct Purchases {
    int Coins = 0;
    int Rings = 0;
    int Letter = 0;
    int Erase = 0;
    int Blast = 0;
    int Word = 0;

    /// A reward as a file or a server writes it: `amountOf("Coins")` and so on for each currency. An amount below
    /// 0 gives nothing, so that a reward never takes from a balance.
    template <typename AmountOf>
    static Purchases FromAmounts(AmountOf amountOf)
    {
        const auto amount = [&amountOf](const char* kind) { return std::max(int{amountOf(kind)}, 0); };
        return {.Coins = amount("Coins"),
                .Rings = amount("Rings"),
                .Letter = amount("Letter"),
                .Erase = amount("Erase"),
                .Blast = amount("Blast"),
                .Word = amount("Word")};
    }

    bool operator==(const Purchases&) const = default;
    JSON_RECORD(Purchases, Coins, Rings, Letter, Erase, Blast, Word)
};

} // namespace Game::MyGame
