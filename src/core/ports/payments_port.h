#pragma once

#include "platform/device/port.h"

#include <QString>

/// What every layer may ask of payments and of the app store.
class PaymentsPort {
public:
    virtual ~PaymentsPort() = default;

    virtual bool IsPremium() const { return false; }

    /// The game's own page in the store of this build.
    virtual void OpenStorePage() {}
    /// The store's rating page for the game, or its own page where the store has none.
    virtual void OpenRatingPage() {}
    /// The store's page of any app.
    virtual void OpenPackagePage(const QString& /*package*/) {}
};
