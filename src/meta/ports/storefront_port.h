#pragma once

#include "platform/device/port.h"

#include <QtGlobal>

/// The shop's screens and its purchase pipeline, as the main scenes see them.
class StorefrontPort {
public:
    virtual ~StorefrontPort() = default;

    /// Installs the handlers that grant what is bought. Called as each main scene is created.
    virtual void InitPaymentCallback() {}
    /// Opens the full shop.
    virtual void ShopOnen() {}
    /// Opens the small panel of coin packs, for a player whose balance is short.
    virtual void OpenCoinShop() {}

    /// In Toman; 0 until the catalogue has loaded.
    virtual qint64 GetPrice(int /*productId*/) const { return 0; }
    /// Asks the store to sell the product.
    virtual void Call(int /*productId*/) {}
};
