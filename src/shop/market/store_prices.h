#pragma once

#include "platform/services/billing.h"
#include "shop/catalogue/sku_loader.h"

namespace Game::Market {

/// A store's price text, which is in rials unless it says toman. Nothing for an empty text or a single rial digit.
std::optional<qint64> TomanOf(const QString& priceText);

/// The catalogue records of those `names` that the store knows, in the order of `names`.
std::vector<Payment::SKULoader::SkuInfo> CatalogueOf(const QStringList& names,
                                                     const std::vector<Platform::StoreSku>& details);

} // namespace Game::Market
