#pragma once

#include "core/hub/game_types.h"
#include "core/ports/purchases.h"
#include "platform/widgets/sprites.h"

#include <QVariantList>

#include <vector>

/// So much of one currency. A design table writes it as {"Type": "Coins", "Value": 30}.
struct CurrencyAmount {
    CurrencyType Type = CurrencyType::Coins;
    int Value = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

void to_json(Json& json, const CurrencyAmount& amount);
/// Throws for a type that the player cannot own.
void from_json(const Json& json, CurrencyAmount& amount);

Sprite IconOf(CurrencyType type);
/// The sums by type.
Game::MyGame::Purchases BundleOf(const std::vector<CurrencyAmount>& amounts);
/// A `RewardLine` for each currency that is listed, with the last amount of that type.
QVariantList RewardLinesOf(const std::vector<CurrencyAmount>& amounts);
