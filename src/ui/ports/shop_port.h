#pragma once

#include "platform/device/port.h"

class ShopPort {
public:
    virtual ~ShopPort() = default;

    /// Opens the coin shop over the current screen, when shopping is allowed.
    virtual void Open() {}
};
