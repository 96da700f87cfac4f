#pragma once

#include "platform/scene/scene_component.h"
#include "platform/services/billing.h"
#include "shop/market/purchases_status.h"

namespace Game::Payment {

/// Turns the billing service's events into four callbacks, handing each purchase on only once in a run.
class PaymentIABEventListener : public SceneComponent, private Platform::BillingListener {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool IsBillingSupported = false;

    static inline std::function<void(const QString& line)> CallbackLog;
    /// With `tell`, the status is the outcome of a purchase rather than of a query.
    static inline std::function<void(Market::PurchasesStatus status, bool tell)> CallbackStatus;
    /// The list is empty when the query failed.
    static inline std::function<void(const std::vector<Platform::StoreSku>& skus)> CallbackSkus;
    static inline std::function<void(const Platform::StorePurchase& purchase)> CallbackPurchase;
    /// A purchase that the store could not make, although the player would pay.
    static inline std::function<void(Platform::PurchaseFailure failure)> CallbackPurchaseError;

    /// Lets a purchase that was not granted be handed on again by the next restore.
    static void ForgetToken(const QString& token) { tokens_.remove(token); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnQuit() override;

    void BillingSupportedEvent() override;
    void BillingNotSupportedEvent(const QString& error) override;
    void QueryInventorySucceededEvent(const std::vector<Platform::StorePurchase>& purchases,
                                      const std::vector<Platform::StoreSku>& skus) override;
    void QueryInventoryFailedEvent(const QString& error) override;
    void QuerySkuDetailsSucceededEvent(const std::vector<Platform::StoreSku>& skus) override;
    void QuerySkuDetailsFailedEvent(const QString& error) override;
    void QueryPurchasesSucceededEvent(const std::vector<Platform::StorePurchase>& purchases) override;
    void QueryPurchasesFailedEvent(const QString& error) override;
    void PurchaseSucceededEvent(const Platform::StorePurchase& purchase) override;
    void PurchaseFailedEvent(const QString& error, Platform::PurchaseFailure failure) override;
    void ConsumePurchaseSucceededEvent(const Platform::StorePurchase& purchase) override;
    void ConsumePurchaseFailedEvent(const QString& error) override;

    void HandOnOwned(const std::vector<Platform::StorePurchase>& purchases);

    static inline QSet<QString> tokens_;
};

QString NameOf(Platform::PurchaseState state);

} // namespace Game::Payment
