#pragma once

#include "core/server/offer_pack.h"

namespace Game::Payment {

/// The file "offers.json".
struct GameOfferPack {
    std::vector<OfferPack> Pack;

    JSON_RECORD(GameOfferPack, Pack)
};

/// The tables "OnlineOffers" and "OfflineOffers". In the second, the picture addresses are resource paths.
struct GameOfferData {
    QString GameName; ///< The server's folder.
    int UnlockOfferLevel = 0;
    GameOfferPack Offer;

    JSON_RECORD(GameOfferData, GameName, UnlockOfferLevel, Offer)
};

/// Offers as products, and how often each has been bought.
namespace OfferProducts {

void SendEvents(const QString& key);

/// It has all that it takes to be shown and sold.
bool CanShow(const OfferPack& offer);
int GetPaysNumber(const OfferPack& offer);
/// It may be bought once more.
bool GetMultipleUse(const OfferPack& offer);
void SetPayment(const OfferPack& offer);
void DelleteMultipleUse(const OfferPack& offer);
/// Starts an offline offer's count afresh when its event day has changed.
void SetDate(const OfferPack& offer);

} // namespace OfferProducts
} // namespace Game::Payment
