#pragma once

#include "platform/device/port.h"

#include <optional>

/// The timed offers, as the menu sees them.
class OffersPort {
public:
    virtual ~OffersPort() = default;

    /// Nothing while there is no offer manager.
    virtual std::optional<int> UnlockOfferLevel() const { return std::nullopt; }
    /// Loads the offers and builds their shortcuts; unless `onlyLoad`, those that are due pop up.
    virtual void OpenAllOffers(int /*level*/, bool /*onlyLoad*/) {}
};
