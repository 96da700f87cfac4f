/*
 * Declares two final adapters without data members, so one instance serves as well as another.
 * ShopPayments covers premium status and store pages; Storefront covers opening the shop screens,
 * pricing a product and starting its purchase.
 */
#pragma once

#include "core/ports/payments_port.h"
#include "meta/ports/storefront_port.h"

// The shop as the layers below it call it.
namespace Game::Payment {

class ShopPayments final : public PaymentsPort {
public:
    bool IsPremium() const override;
    void OpenStorePage() override;
    void OpenRatingPage() override;
    void OpenPackagePage(const QString& package) override;
};

class Storefront final : public StorefrontPort {
public:
    void InitPaymentCallback() override;
    void ShopOnen() override;
    void OpenCoinShop() override;
    qint64 GetPrice(int productId) const override;
    void Call(int productId) override;
};

} // namespace Game::Payment
