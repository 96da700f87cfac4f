#pragma once

#include "platform/data/refusal.h"
#include "platform/services/billing.h"

#include <optional>

/// The store's side of a purchase. What the player owns is kept in a file of its own, so that it outlives the game
/// as it does on a phone.
namespace Platform::Desktop::SimulatedStore {

bool IsInstalled();
void SetInstalled(bool installed);

/// Those of `skus` that are on sale, at the prices of the shipped catalogue.
std::vector<StoreSku> Details(const QStringList& skus);

std::vector<StorePurchase> Owned();
/// Takes the money. Nothing, and nothing taken, when the purchase could not be written down; `why` then learns what
/// the disk refused.
std::optional<StorePurchase> Sell(const QString& sku, const QString& payload, Refusal* why = nullptr);
/// Nothing when no such purchase is owned.
std::optional<StorePurchase> Consume(const QString& sku, const QString& token);

} // namespace Platform::Desktop::SimulatedStore
