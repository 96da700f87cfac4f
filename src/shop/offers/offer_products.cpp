/*
 * Keeps a saved purchase count under each offer's name and decides from it whether the offer may
 * be bought again. SetDate ties the count of an offline offer to its event, so it has to run
 * before GetMultipleUse is asked.
 */
#include "shop/offers/offer_products.h"

#include "core/server/server_events.h"
#include "core/store/save_api.h"
#include "core/time/game_time.h"
#include "core/utility/saturating.h"
#include "shop/offers/offer_schedule.h"

namespace Game::Payment::OfferProducts {
namespace {

namespace Saves = WordGame::GameCenter::Store;

constexpr int NoEventDay = 13900101;

QString PaysKey(const OfferPack& offer)
{
    return "GAME_OFFER_PAYS_" + offer.Name;
}

} // namespace

void SendEvents(const QString& key)
{
    ServerEvents::SendEvents(GA_EventType::GameOffer, key);
}

bool CanShow(const OfferPack& offer)
{
    return !offer.IconTexture.isEmpty() && !offer.BannerTexture.isEmpty() && offer.Active && offer.ProductId > 0 &&
           offer.Price > 0;
}

int GetPaysNumber(const OfferPack& offer)
{
    return Saves::LoadGame(PaysKey(offer), 0);
}

bool GetMultipleUse(const OfferPack& offer)
{
    // Zero or less means no limit. With a limit of 2, counts 0 and 1 pass and 2 does not.
    return offer.Settings.MultipleUse <= 0 || GetPaysNumber(offer) < offer.Settings.MultipleUse;
}

void SetPayment(const OfferPack& offer)
{
    Saves::SaveGame(PaysKey(offer), Utility::SaturatingAdd(GetPaysNumber(offer), 1));
}

void DelleteMultipleUse(const OfferPack& offer)
{
    Saves::DeleteKey(PaysKey(offer));
}

void SetDate(const OfferPack& offer)
{
    if (!offer.IsOffline)
        return;
    const QString key = "DateOffer_" + offer.Name;
    // The date is that of the event's start, so an event of several days keeps its count past
    // midnight.
    const int day = PersianDate(OfferSchedule::GetEventDay(offer.Event, Utility::TimeNow()).Date).ToNumber();
    if (day == Saves::LoadGame(key, NoEventDay))
        return;
    DelleteMultipleUse(offer);
    Saves::SaveGame(key, day);
}

} // namespace Game::Payment::OfferProducts
