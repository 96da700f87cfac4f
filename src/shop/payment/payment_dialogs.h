#pragma once

#include "platform/time/task.h"

/// What the purchase pipeline tells the player.
namespace Game::Payment::PaymentDialogs {

void NoNetwork();
/// Offers to install the store app.
Task<> NoInstallMarket();
void Cancelled();
/// The purchase is paid for but not yet saved.
void Kept();
void ErrorPayment();
void RestoreOutcome(const QString& text);

} // namespace Game::Payment::PaymentDialogs
