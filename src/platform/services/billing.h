#pragma once

#include <QStringList>

#include <vector>

namespace Platform {

enum class PurchaseState { Purchased, Canceled, Refunded };

/// Why a purchase was not made. In every case nothing was charged.
enum class PurchaseFailure {
    Cancelled,  ///< The player chose not to pay.
    DeviceFull, ///< The store could not write the sale down on a full device.
    Failed,     ///< The store failed otherwise.
};

struct StorePurchase {
    QString ProductId;
    QString OrderId;
    QString Token;
    QString Payload;
    QString Type;
    qint64 Time = 0;
    PurchaseState State = PurchaseState::Purchased;
    QString PackageName;
};

struct StoreSku {
    QString ProductId;
    QString Title;
    QString Price; ///< As the store shows it, with its currency word.
    QString Type;
    QString Description;
};

/// Hears how each billing operation ended: on the main thread, and never inside the call that started it.
class BillingListener {
public:
    virtual ~BillingListener() = default;

    virtual void BillingSupportedEvent() = 0;
    virtual void BillingNotSupportedEvent(const QString& error) = 0;
    virtual void QueryInventorySucceededEvent(const std::vector<StorePurchase>& purchases,
                                              const std::vector<StoreSku>& skus) = 0;
    virtual void QueryInventoryFailedEvent(const QString& error) = 0;
    virtual void QuerySkuDetailsSucceededEvent(const std::vector<StoreSku>& skus) = 0;
    virtual void QuerySkuDetailsFailedEvent(const QString& error) = 0;
    virtual void QueryPurchasesSucceededEvent(const std::vector<StorePurchase>& purchases) = 0;
    virtual void QueryPurchasesFailedEvent(const QString& error) = 0;
    virtual void PurchaseSucceededEvent(const StorePurchase& purchase) = 0;
    virtual void PurchaseFailedEvent(const QString& error, PurchaseFailure failure) = 0;
    virtual void ConsumePurchaseSucceededEvent(const StorePurchase& purchase) = 0;
    virtual void ConsumePurchaseFailedEvent(const QString& error) = 0;
};

/// The in-app billing of the store app. A purchase stays owned, across restarts, until it is consumed. An operation
/// that cannot even be asked for throws.
class BillingPort {
public:
    virtual ~BillingPort() = default;

    /// Null for none.
    void SetListener(BillingListener* listener) { listener_ = listener; }

    virtual void SetUp(const QString& /*storeKey*/, bool /*logging*/) {}
    virtual void QuerySkuDetails(const QStringList& /*skus*/) {}
    virtual void Purchase(const QString& /*sku*/, const QString& /*payload*/) {}
    /// Consumes that one purchase, and no other of the same SKU.
    virtual void Consume(const QString& /*sku*/, const QString& /*token*/) {}
    virtual void QueryPurchases() {}
    virtual void QueryInventory(const QStringList& /*skus*/) {}
    virtual void Release() {}

protected:
    BillingListener* Listener() const { return listener_; }

private:
    BillingListener* listener_ = nullptr;
};

} // namespace Platform
