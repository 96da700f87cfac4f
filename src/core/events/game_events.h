#pragma once

#include "core/ports/product_detail.h"

#include <functional>

/// The categories of `ServerEvents::SendEvents`.
enum class GA_EventType {
    Shop,
    Share,
    Hint,
    Level,
    VideoAds,
    App,
    Ads,
    Popup,
    Error,
    Coins,
    Gift,
    Social,
    DailyGame,
    DailyPassword,
    PiggyBank,
    GameOffer,
    Payments,
    Winner,
    Story,
};

/// Sends each event to the three analytics services. Nothing here throws.
namespace Game::Events::GameEvents {

enum class EventType {
    Shop,
    ShopOffers,
    Payments,
    Menu,
    Levels,
    DailyLevel,
    Booster,
    App,
    Social,
    VideoAds,
    Popup,
    Error,
};

/// The value sent with every event.
inline int Level = 0;
/// A level screen was open at the last call of the gateway.
inline bool InLevel = false;

inline std::function<void(const QString& type, const QString& eventName)> SendEventCallback;
inline std::function<void(qint64 rial, const QString& sku, const QString& token)> SendReveniueCallback;

QString NameOf(GA_EventType type);

/// A name of 40 characters or more reaches only the first service.
void SendEvents(const QString& type, const QString& eventName);
/// Appends "_IN_LEVEL" while `InLevel`, except in the categories that are about levels anyway.
void SendEvents(EventType type, const QString& eventName);
void SendEventsUpper(const QString& type, const QString& eventName);
void SendEventsUpper(EventType type, const QString& eventName);

void SendReveniue(const Payment::ProductDetail& product, int market, const QString& token);
void ReportRevenue(const QString& productId, qint64 price, const QString& currency, const QString& transactionId,
                   const QString& payload = {});

} // namespace Game::Events::GameEvents

namespace Game::Events::BusinessEventSender {

void SendStandardBusinessEvent(const QString& sku, qint64 rialAmount, const QString& cartType = "store");

} // namespace Game::Events::BusinessEventSender
