#pragma once

#include "platform/services/billing.h"
#include "platform/time/task.h"

#include <functional>

namespace Platform::Desktop {

/// Billing against the simulated store, whose payment page is a sheet with "pay" and "cancel".
class DesktopBilling final : public QObject, public BillingPort {
public:
    void SetUp(const QString& storeKey, bool logging) override;
    void QuerySkuDetails(const QStringList& skus) override;
    void Purchase(const QString& sku, const QString& payload) override;
    void Consume(const QString& sku, const QString& token) override;
    void QueryPurchases() override;
    void QueryInventory(const QStringList& skus) override;
    void Release() override;

private:
    Task<> AskToPay(QString sku, QString payload);
    /// Raises one of the listener's events in the next frame.
    template <typename Event, typename... Arguments>
    Task<> Answer(Event event, Arguments... arguments);
};

} // namespace Platform::Desktop
