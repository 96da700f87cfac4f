#pragma once

#include "platform/device/port.h"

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
};
