#pragma once

#include "core/ports/product_detail.h"

#include <optional>
#include <vector>

/// Products as the catalogue and the product table describe them together. `prefix` is the store's SKU prefix.
namespace Game::Payment::ProductLookup {

/// Nothing for a product without a price, or one that the loaded catalogue does not list.
std::optional<ProductDetail> OnSale(const QString& prefix, int id);
/// All that are on sale, up to and including `lastId`.
std::vector<ProductDetail> AllOnSale(const QString& prefix, int lastId);
/// What a SKU that has been paid for stands for, even when it is no longer on sale.
std::optional<ProductDetail> Paid(const QString& prefix, const QString& sku);

} // namespace Game::Payment::ProductLookup
