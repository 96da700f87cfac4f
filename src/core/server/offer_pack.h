#pragma once

#include "core/ports/purchases.h"

namespace Game::Payment {

struct OfferPackSettings {
    int PopupId = 0;     ///< A new value makes the offer pop up once more.
    int MultipleUse = 0; ///< Purchases allowed in one event; unlimited when not positive.
    int TimeToRecharge = 0;
    int Replay = 0; ///< Showings in the menu from one popup to the next.
    bool StartupDisplay = true;

    JSON_RECORD(OfferPackSettings, PopupId, MultipleUse, TimeToRecharge, Replay, StartupDisplay)
};

/// The definition of a timed offer. Its schedule and purchase count are the shop's business.
struct OfferPack {
    /// When an offline offer runs.
    struct DaysTimeline {
        enum class MonthName {
            None, ///< Every month.
            Farvardin,
            Ordibehesht,
            Khordad,
            Tir,
            Mordad,
            Shahrivar,
            Mehr,
            Aban,
            Azar,
            Dey,
            Bahman,
            Esfand,
        };
        enum class Mode { None, SupportForTheFinalMoments, SupportForAFinalHour };

        struct EventCalendar {
            int Day = 0;
            MonthName Month = MonthName::None;

            JSON_RECORD(EventCalendar, Day, Month)
        };

        int EventDay = 6;                      ///< Saturday is 0.
        std::vector<EventCalendar> Calendar;   ///< Replaces the weekly day when not empty.
        qint64 Duration = 1440;                ///< Minutes from the event day's midnight.
        int TimeLeftUntilTheEndOfTheEvent = 0; ///< Percent of the duration.
        Mode SupportMode = Mode::None;

        JSON_RECORD(DaysTimeline, EventDay, Calendar, Duration, TimeLeftUntilTheEndOfTheEvent, SupportMode)
    };

    QString Name;
    bool Active = false;
    QString Version;
    int UnlockLevel = 0;
    QString Animation;
    QString BeginTime; ///< A Persian date.
    double FinishHours = 0;
    QString Title;
    QString DiscountTitle;
    int Height = 0;
    QString IconURL;
    QString IconTexture; ///< A sprite. Like the banner and the sound, it is never read from JSON.
    QString BannerURL;
    QString BannerTexture;
    QString Audio;
    QString AudioURL;
    bool IsOffline = false;
    int ProductId = 0;
    qint64 Price = 0; ///< Toman.
    MyGame::Purchases Currency;
    OfferPackSettings Settings;
    DaysTimeline Event;

    JSON_RECORD(OfferPack, Name, Active, Version, UnlockLevel, Animation, BeginTime, FinishHours, Title,
                DiscountTitle, Height, IconURL, BannerURL, AudioURL, IsOffline, ProductId, Price, Currency,
                Settings, Event)
};

} // namespace Game::Payment
