/*
 * Passes each event to three analytics services and an optional callback, with a separate guard
 * around each call so that one failure does not skip the rest. The category overloads turn an enum
 * into text, may mark the name, and end in the text overload. Purchases take their own path: the
 * price becomes rial, then dollars, and goes out in a different unit for each receiver.
 */
#include "core/events/game_events.h"

#include "core/utility/device_info.h"
#include "platform/data/json.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/services/analytics.h"

#include <array>
#include <cmath>

using namespace Platform;

namespace Game::Events {
namespace {

constexpr int NameLimit = 40;
constexpr auto Currency = "USD";

float Dollars(qint64 rial)
{
    // A fixed rate of 100,000 rial to the dollar: 2,540,000 rial give 25.4.
    return static_cast<float>(rial) / 100'000.0F;
}

/// A service that fails must stop neither the others nor the game.
void Attempt(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
    }
}

QString CategoryName(GameEvents::EventType type)
{
    // The enum value is the index, so a new EventType needs its name at the same position; at()
    // throws for a value past the end.
    static constexpr std::array names{"Shop",    "ShopOffers", "Payments", "Menu",     "Levels", "DailyLevel",
                                      "Booster", "App",        "Social",   "VideoAds", "Popup",  "Error"};
    return names.at(static_cast<size_t>(type));
}

} // namespace

QString GameEvents::NameOf(GA_EventType type)
{
    // Must follow the order of GA_EventType, whose value is the index.
    static constexpr std::array names{"Shop",      "Share",    "Hint",      "Level",         "VideoAds",
                                      "App",       "Ads",      "Popup",     "Error",         "Coins",
                                      "Gift",      "Social",   "DailyGame", "DailyPassword", "PiggyBank",
                                      "GameOffer", "Payments", "Winner",    "Story"};
    return names.at(static_cast<size_t>(type));
}

void GameEvents::SendEvents(const QString& type, const QString& eventName)
{
    if (eventName.isEmpty())
        return;
    Log::Info("SendEvents >>>>>> <color=#81C0FF>" + type + " , " + eventName + "</color>");

    // The event name becomes the JSON key and the level its value: "OPEN" at level 7 maps OPEN to
    // 7.
    Attempt([&] { Port<FirstAnalyticsPort>()->ReportEvent(type, DumpJson({{eventName.toStdString(), Level}})); });
    // A name of 39 characters goes on; one of 40 ends here, so SendEventCallback does not get it
    // either.
    if (eventName.size() >= NameLimit)
        return;

    const QString value = QString::number(Level);
    if (const Port<SecondAnalyticsPort> second; second->IsInitialised())
        Attempt([&] { second->SendDesignEvent(type, eventName, value); });
    Attempt([&] { Port<ThirdAnalyticsPort>()->LogEvent(type, eventName, value); });
    if (SendEventCallback)
        Attempt([&] { SendEventCallback(type, eventName); });
}

void GameEvents::SendEvents(EventType type, const QString& eventName)
{
    // During a level the Shop event "OPEN" becomes "OPEN_IN_LEVEL". The suffix adds nine
    // characters, so a marked name passes the length limit only with 30 characters or fewer before
    // it.
    const bool isMarked = InLevel && type != EventType::Levels && type != EventType::Booster;
    SendEvents(CategoryName(type), isMarked ? eventName + "_IN_LEVEL" : eventName);
}

void GameEvents::SendEventsUpper(const QString& type, const QString& eventName)
{
    SendEvents(type, eventName.toUpper());
}

void GameEvents::SendEventsUpper(EventType type, const QString& eventName)
{
    SendEvents(type, eventName.toUpper());
}

void GameEvents::SendReveniue(const Payment::ProductDetail& product, int /*market*/, const QString& token)
{
    qint64 rial = 0;
    // Ten rial per unit of Price. The overflow test comes before any report, so a price out of
    // range reaches no service and no callback.
    if (qMulOverflow(product.Price, qint64{10}, &rial)) {
        Log::Error("The price of " + product.ProductName + " is out of range");
        return;
    }
    const float value = Dollars(rial);

    // The first service gets whole dollars, the second cents and the third the fraction: 2,540,000
    // rial go out as 25, 2540 and 25.4.
    ReportRevenue(product.ProductName, std::llrint(value), Currency, token, Utility::GameName());
    BusinessEventSender::SendStandardBusinessEvent(product.ProductName, rial);
    Attempt([&] {
        Port<ThirdAnalyticsPort>()->LogPurchase(
            {.ItemId = product.ProductName, .ItemName = product.Name, .Currency = Currency, .Value = value});
    });
    // This receiver gets the amount in rial, not dollars.
    if (SendReveniueCallback)
        Attempt([&] { SendReveniueCallback(rial, product.ProductName, token); });
}

void GameEvents::ReportRevenue(const QString& productId, qint64 price, const QString& currency,
                               const QString& transactionId, const QString& payload)
{
    Attempt([&] {
        Port<FirstAnalyticsPort>()->ReportRevenue({productId, price, currency, transactionId, payload});
        // Inside the guard, so the line is logged only when the report did not throw.
        Log::Info(QString("Revenue: %1, %2 %3").arg(productId, QString::number(price), currency));
    });
}

void BusinessEventSender::SendStandardBusinessEvent(const QString& sku, qint64 rialAmount, const QString& cartType)
{
    const Port<SecondAnalyticsPort> second;
    if (!second->IsInitialised() || sku.isEmpty()) {
        Log::Warning("A business event needs an initialised service and a SKU");
        return;
    }
    // Rounds instead of cutting, so a float result just below a whole cent does not lose that
    // cent.
    const auto cents = static_cast<int>(std::llrint(Dollars(rialAmount) * 100.0F));
    Log::Info(QString("Business event: %1 rial, %2 cents USD, pack %3, %4")
                  .arg(rialAmount)
                  .arg(cents)
                  .arg(sku, cartType));
    Attempt([&] { second->SendBusinessEvent({Currency, cents, "pack", sku, cartType}); });
}

} // namespace Game::Events
