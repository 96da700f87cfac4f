#pragma once

#include "core/hub/game_types.h"
#include "core/ports/purchases.h"
#include "platform/time/task.h"
#include "ui/currency/currency_items.h"
#include "ui/currency/owed_coins.h"

/// The one way in which rewards and purchases reach the player.
namespace Game::MyGame::CurrencyCenter {

/// Only amounts above 0 are shown and credited.
using MyGame::Purchases;

/// Shows the bundle in the reward window and credits it, whatever becomes of the window or the caller. It ends with
/// true when the player has pressed the button, or another reward has taken the window.
Task<bool> RewardBox(Purchases currency, QString text, QString button, Sprite background);

/// Stores a completed purchase, all of it, and gives the coins for their flight.
std::unique_ptr<OwedCoins> Credit(const Purchases& currency);
/// Shows a completed purchase that `Credit` has stored.
void Take(const Purchases& currency, std::unique_ptr<OwedCoins> coins);

/// Credits rings or free hints without a window; a negative number takes them.
void SetCurrency(CurrencyType type, int number);

/// Flies coins from the reward window, which has just been shown, to its counter.
Task<> FlyCoins(std::unique_ptr<OwedCoins> coins);

} // namespace Game::MyGame::CurrencyCenter
