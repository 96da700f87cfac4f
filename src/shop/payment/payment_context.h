#pragma once

#include "shop/payment/purchase_reports.h"

namespace Game::MyGame::PaymentCallback {

/// Who bought, where in the game, and how they have played so far.
Payment::PaymentContext GameDataCallback();

} // namespace Game::MyGame::PaymentCallback
