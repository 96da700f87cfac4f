#pragma once

#include <QString>

namespace Platform {

inline constexpr auto BazaarPackage = "com.farsitel.bazaar";
inline constexpr auto MyketPackage = "ir.mservices.market";

/// The other apps on the device, chiefly the stores. Whatever opens one answers false when it could not.
class StoreAppsPort {
public:
    virtual ~StoreAppsPort() = default;

    /// Shows a package in the Bazaar app.
    virtual bool ViewApp(const QString& /*package*/) { return false; }
    virtual bool MyketViewApp(const QString& /*package*/) { return false; }
    /// Opens a link in the app that owns its scheme.
    virtual bool ViewCustom(const QString& /*link*/) { return false; }
    virtual bool LaunchBazaarComments(const QString& /*package*/) { return false; }
    virtual bool LaunchMyketComments(const QString& /*package*/) { return false; }

    virtual bool IsInstalled(const QString& /*package*/) { return false; }
    /// The system's own short message.
    virtual void Toast(const QString& /*message*/) {}
};

} // namespace Platform
