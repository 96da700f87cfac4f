#pragma once

#include "platform/time/task.h"

/// The shop's way to purchases that were paid for but never arrived.
namespace Game::Payment::Shop::ShopRestore {

/// Has the store's owned purchases confirmed; when there are none, leads on to `RestoreOpen`.
Task<> PaysRestory();
/// Asks for a payment id.
Task<> RestoreOpen();
/// An id with a digit in it starts a second restore. The id itself goes nowhere.
Task<> OnRestore(QString text);

} // namespace Game::Payment::Shop::ShopRestore
