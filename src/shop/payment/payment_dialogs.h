#pragma once

#include "platform/data/refusal.h"
#include "platform/time/task.h"
#include "ui/dialog/game_message.h"

/// What the purchase pipeline tells the player.
namespace Game::Payment::PaymentDialogs {

void NoNetwork();
/// Offers to install the store app.
Task<> NoInstallMarket();
void Cancelled();
/// The purchase is paid for but not yet saved, for this cause. Cancelled while it waits its turn, it is never
/// shown.
Task<UI::GameMessage::InputBox> Kept(Platform::Refusal cause);
/// The store could not write the sale down on a full device, and charged nothing.
void DeviceFull();
void ErrorPayment();
void RestoreOutcome(const QString& text);

} // namespace Game::Payment::PaymentDialogs
