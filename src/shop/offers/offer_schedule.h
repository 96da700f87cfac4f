#pragma once

#include "core/server/offer_pack.h"
#include "core/time/persian_date.h"

/// When an offer runs: an offline one by a weekly or monthly event, an online one from a date for some hours.
namespace Game::Payment::OfferSchedule {

struct EventDay {
    bool Active = false;
    /// The event's midnight. When no event is near: today's for a calendar, and one long past for a weekday.
    DateTime Date;
};

EventDay GetEventDay(const OfferPack::DaysTimeline& event, DateTime now);

struct Window {
    DateTime Begin;
    DateTime Finish;
};

/// Empty for an offline offer whose event is not on. Nothing for an online one whose date cannot be read.
std::optional<Window> WindowOf(const OfferPack& offer, DateTime now);
/// An offline offer is on, or an online one has not ended.
bool BeLoaded(const OfferPack& offer, DateTime now);

} // namespace Game::Payment::OfferSchedule
