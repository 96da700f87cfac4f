#pragma once

#include <QString>

#include <array>

namespace Game::Market {

/// Where a store query stands, or how a purchase ended.
enum class PurchasesStatus { NONE, WAIT, NO_PAYS, NO_MARKET, SUCCEEDED };

inline QString NameOf(PurchasesStatus status)
{
    constexpr std::array Names{"NONE", "WAIT", "NO_PAYS", "NO_MARKET", "SUCCEEDED"};
    return Names.at(static_cast<size_t>(status));
}

} // namespace Game::Market
