#pragma once

#include "core/ports/product_detail.h"

/// Ties the purchase pipeline and the shop screen to the rest of the game.
namespace Game::MyGame::PaymentCallback {

/// Installs the handlers, in the payments manager and in the shop of this scene.
void Init();

/// Grants a product that has been paid for, storing all of it. False when there was nothing to give.
bool PaymentConfirm(const Payment::ProductDetail& product);
/// Shows the player what the last grant stored, once that is on the disk.
void ShowGoods(const Payment::ProductDetail& product);

} // namespace Game::MyGame::PaymentCallback
