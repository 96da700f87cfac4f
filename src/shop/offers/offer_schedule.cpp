#include "shop/offers/offer_schedule.h"

namespace Game::Payment::OfferSchedule {
namespace {

using Timeline = OfferPack::DaysTimeline;

constexpr int WeeklyLookBack = 4;
constexpr int MonthlyLookBack = 6;
constexpr int MinutesPerDay = 1440;
/// A century. A file may say "for ever" with a number that no date could hold.
constexpr qint64 LongestMinutes = 36'500 * MinutesPerDay;

qint64 MinutesOf(const Timeline& event)
{
    return std::clamp(event.Duration, -LongestMinutes, LongestMinutes);
}

double HoursOf(const OfferPack& offer)
{
    return std::clamp(offer.FinishHours, -LongestMinutes / 60.0, LongestMinutes / 60.0);
}

/// An event that starts on the 28th gains a day in a long month, and loses one in a short month.
int MonthEndCorrection(PersianDate day)
{
    return day.Day() == 28 ? (day.DaysInMonth() - 30) * MinutesPerDay : 0;
}

/// Whether a weekly event that began on an earlier day still runs.
bool RunsOn(const Timeline& event, PersianDate start, DateTime now)
{
    const double elapsed = (now - start.ToDateTime()) / 1.0min;
    if (static_cast<double>(MinutesOf(event) + MonthEndCorrection(start)) - elapsed < 1)
        return false;
    if (event.SupportMode == Timeline::Mode::SupportForTheFinalMoments && elapsed >= 5)
        return true;
    if (event.SupportMode == Timeline::Mode::SupportForAFinalHour && elapsed >= 60)
        return true;

    // In single precision throughout: widened, 90% of 2880 minutes would come to 2591.
    const float share = (100.0F - static_cast<float>(event.TimeLeftUntilTheEndOfTheEvent)) / 100.0F;
    return elapsed <= std::trunc(share * static_cast<float>(MinutesOf(event)));
}

EventDay WeeklyDay(const Timeline& event, DateTime now)
{
    const PersianDate today(now.Date());
    for (int back = 0; back <= WeeklyLookBack; ++back) {
        const PersianDate day = today.AddDays(-back);
        if (day.WeekColumn() == event.EventDay)
            return {back == 0 || RunsOn(event, day, now), day.ToDateTime()};
    }
    return {false, today.AddMonths(-4).ToDateTime()};
}

/// The latest listed day of the last week. An event never carries over into the next month.
EventDay MonthlyDay(const Timeline& event, DateTime now)
{
    const PersianDate today(now.Date());
    for (int back = 0; back <= MonthlyLookBack && back < today.Day(); ++back) {
        const auto isThatDay = [&](const Timeline::EventCalendar& entry) {
            return entry.Day == today.Day() - back &&
                   (entry.Month == Timeline::MonthName::None || static_cast<int>(entry.Month) == today.Month());
        };
        if (std::ranges::any_of(event.Calendar, isThatDay))
            return {true, today.AddDays(-back).ToDateTime()};
    }
    return {false, today.ToDateTime()};
}

} // namespace

EventDay GetEventDay(const Timeline& event, DateTime now)
{
    return event.Calendar.empty() ? WeeklyDay(event, now) : MonthlyDay(event, now);
}

std::optional<Window> WindowOf(const OfferPack& offer, DateTime now)
{
    if (offer.IsOffline) {
        const EventDay day = GetEventDay(offer.Event, now);
        return Window{day.Date, day.Active ? day.Date + MinutesOf(offer.Event) * 1min : day.Date};
    }
    const std::optional<PersianDate> begin = PersianDate::TryParse(offer.BeginTime);
    if (!begin)
        return std::nullopt;
    return Window{begin->ToDateTime(), begin->ToDateTime().AddHours(HoursOf(offer))};
}

bool BeLoaded(const OfferPack& offer, DateTime now)
{
    const std::optional<Window> window = WindowOf(offer, now);
    return window && now <= window->Finish && (!offer.IsOffline || GetEventDay(offer.Event, now).Active);
}

} // namespace Game::Payment::OfferSchedule
