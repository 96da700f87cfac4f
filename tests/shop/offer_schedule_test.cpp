/*
 * Checks at given moments whether an offer is loaded and when its window began. Offline offers
 * repeat by weekday or by day of the Persian month, and online ones have a fixed begin and a
 * length in hours. Both kinds go through OfferSchedule with the time passed in, so no clock is
 * involved.
 */
#include "shop/offers/offer_schedule.h"

#include <gmock/gmock.h>

using namespace Game::Payment;

namespace {

using Timeline = OfferPack::DaysTimeline;

// Takes a date with or without a time; one that cannot be parsed makes value() throw and so fails
// the test.
DateTime At(const QString& persianDate)
{
    return PersianDate::TryParse(persianDate).value().ToDateTime();
}

TEST(OfferSchedule, AnOfflineOfferRunsByItsEvent)
{
    // The default is a single Friday: 1403/12/17 runs until midnight, and neither neighbouring day
    // does.
    const Timeline friday;
    const Timeline weekend{.Duration = 2880};
    // Durations are in minutes and the time left is a percentage: 10% of 2880 is 288 minutes, so
    // the window closes 4:48 before midnight of the second day, at 19:12:00, that second included.
    const Timeline cutShort{.Duration = 2880, .TimeLeftUntilTheEndOfTheEvent = 10};
    // Cutting 100% would leave nothing of the window, so this case runs only because of its mode.
    const Timeline exempt{.Duration = 2880,
                          .TimeLeftUntilTheEndOfTheEvent = 100,
                          .SupportMode = Timeline::Mode::SupportForAFinalHour};
    const Timeline wholeWeek{.Duration = 10080};
    const Timeline twoDaysFromMonday{.EventDay = 2, .Duration = 2880};
    // The 10th counts in every month but the 12th only in Esfand, so 11/13 still belongs to 11/10,
    // while 12/18 belongs to 12/12.
    const Timeline tenthAndTwelfth{.Calendar = {{10}, {12, Timeline::MonthName::Esfand}}, .Duration = 20000};
    const Timeline monthEnd{.Calendar = {{29}}, .Duration = 20000};

    const struct {
        Timeline Event;
        QString Now;
        QString RunsSince; ///< Empty when it does not run.
    } cases[]{
        {friday, "1403/12/17 23:59:00", "1403/12/17"},
        {friday, "1403/12/18 00:01:00", ""},
        {friday, "1403/12/16 23:59:00", ""},
        {weekend, "1403/12/18 23:59:00", "1403/12/17"},
        {cutShort, "1403/12/18 19:12:00", "1403/12/17"},
        {cutShort, "1403/12/18 19:12:01", ""},
        {exempt, "1403/12/18 23:00:00", "1403/12/17"},
        {wholeWeek, "1403/12/21 12:00:00", "1403/12/17"},
        {wholeWeek, "1403/12/22 12:00:00", ""},
        {twoDaysFromMonday, "1402/12/22 00:01:00", "1402/12/21"},
        {twoDaysFromMonday, "1402/12/29 00:01:00", ""},
        {tenthAndTwelfth, "1403/12/11 09:00:00", "1403/12/10"},
        {tenthAndTwelfth, "1403/12/18 09:00:00", "1403/12/12"},
        {tenthAndTwelfth, "1403/12/19 09:00:00", ""},
        {tenthAndTwelfth, "1403/11/13 09:00:00", "1403/11/10"},
        {monthEnd, "1403/12/03 09:00:00", ""},
    };
    for (const auto& [event, now, runsSince] : cases) {
        const OfferPack offer{.IsOffline = true, .Event = event};
        // The window is read before BeLoaded is asked, so WindowOf must return one even for an
        // offer that is not running.
        const PersianDate begin(OfferSchedule::WindowOf(offer, At(now)).value().Begin);
        const QString found = OfferSchedule::BeLoaded(offer, At(now)) ? begin.ToShortString() : QString();
        EXPECT_EQ(found.toStdString(), runsSince.toStdString()) << now.toStdString();
    }
}

TEST(OfferSchedule, AnOnlineOfferIsLoadedUntilItsHoursAreOver)
{
    // Loaded does not mean begun: twelve days ahead already counts. The end is midnight plus 1.5
    // hours, with 01:30:00 itself still inside.
    const OfferPack offer{.BeginTime = "1403-12-13", .FinishHours = 1.5};
    EXPECT_TRUE(OfferSchedule::BeLoaded(offer, At("1403/12/01")));
    EXPECT_TRUE(OfferSchedule::BeLoaded(offer, At("1403/12/13 01:30:00")));
    EXPECT_FALSE(OfferSchedule::BeLoaded(offer, At("1403/12/13 01:30:01")));
    EXPECT_FALSE(OfferSchedule::BeLoaded({.BeginTime = "soon", .FinishHours = 24}, At("1403/12/13")));
}

} // namespace
