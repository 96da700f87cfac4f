#pragma once

#include "meta/ports/offers_port.h"
#include "shop/offers/game_offer_manager.h"

/// The manager is made with the first menu or level, which are all that call this.
class LiveOffersPort final : public OffersPort {
public:
    std::optional<int> UnlockOfferLevel() const override { return Manager::Core->UnlockOfferLevel(); }
    void OpenAllOffers(int level, bool onlyLoad) override { Manager::Core->OpenAllOffers(level, onlyLoad); }

private:
    using Manager = Game::Payment::GameOfferManager;
};
