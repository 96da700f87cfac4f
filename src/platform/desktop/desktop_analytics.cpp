/*
 * Turns the calls of three analytics services into journal records of one shape, told apart by
 * "service". Events and purchases all pass through Note, so a change to the record's fields is
 * made there. InstallAnalytics puts the three classes behind their ports.
 */
#include "platform/desktop/desktop_analytics.h"

#include "platform/device/device.h"
#include "platform/device/journal.h"
#include "platform/device/port.h"

namespace Platform::Desktop {
namespace {

void Note(const char* service, const QString& category, const QString& name, const Json& value)
{
    Journal::Record("analytics", {{"service", service}, {"category", category}, {"name", name}, {"value", value}});
}

} // namespace

void DesktopFirstAnalytics::RequestIdentifiers(const IdentifiersListener& listener)
{
    // The listener runs before this method returns. The second identifier is a hash of the first,
    // so it adds no information of its own.
    listener(Device().UniqueId, QString::number(qHash(Device().UniqueId)));
}

void DesktopFirstAnalytics::ReportEvent(const QString& name, const QString& parametersJson)
{
    // Writes one record per parameter: event "e" with {"a": 1, "b": 2} gives e/a/1 and e/b/2. Text
    // that does not parse counts as an empty object, so it leaves no record, and neither does an
    // event without parameters.
    const Json parameters = ParseJson(parametersJson).value_or(Json::object());
    for (const auto& [parameter, value] : parameters.items())
        Note("first", name, QString::fromStdString(parameter), value);
}

void DesktopFirstAnalytics::ReportRevenue(const Revenue& revenue)
{
    Note("first", "revenue", revenue.ProductId, revenue.Price);
}

void DesktopSecondAnalytics::SendDesignEvent(const QString& id, const QString& field, const QString& value)
{
    Note("second", id, field, value);
}

void DesktopSecondAnalytics::SendBusinessEvent(const BusinessEvent& event)
{
    Note("second", "business", event.ItemId, event.Cents);
}

void DesktopThirdAnalytics::LogEvent(const QString& name, const QString& parameter, const QString& value)
{
    Note("third", name, parameter, value);
}

void DesktopThirdAnalytics::LogPurchase(const Purchase& purchase)
{
    Note("third", "purchase", purchase.ItemId, purchase.Value);
}

void InstallAnalytics()
{
    Port<FirstAnalyticsPort>::Install<DesktopFirstAnalytics>();
    Port<SecondAnalyticsPort>::Install<DesktopSecondAnalytics>();
    Port<ThirdAnalyticsPort>::Install<DesktopThirdAnalytics>();
}

} // namespace Platform::Desktop
