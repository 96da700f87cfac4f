#pragma once

#include "core/hub/game_types.h"

/// How the letter, erase, blast and word hints are paid for, in every game mode.
namespace HintPayment {

/// In coins; 0 for anything that is not one of the four.
int Price(CurrencyType hint);

/// Takes a free hint if there is one, else the price, and counts the use. When the coins are short it opens the
/// shop and answers false. `event` is the stem of the analytics events: "LETTER" sends "LETTER_FREE" and so on.
bool Pay(CurrencyType hint, const QString& event, int row);

// The two halves of that rule.
/// Whether a free hint is there to use. It is not taken.
bool Free(int count, int row);
/// Spends the coins, or opens the shop.
bool Coins(int price, int row);

} // namespace HintPayment
