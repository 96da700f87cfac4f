#pragma once

#include <QString>

/// The purchases whose goods the player has. A purchase is entered in the same frame as its goods, so the two reach
/// the disk together, and one that the store still owns after a crash is consumed without being granted again.
namespace Game::Payment::GrantedPurchases {

/// Lets the profile's list stand in for a damaged one in the store, at start.
void Guard();

bool Contains(const QString& token);
void Add(const QString& token);

} // namespace Game::Payment::GrantedPurchases
