#pragma once

#include "platform/services/store_apps.h"

#include <vector>

namespace Platform::Desktop {

/// Shows each store page as the link that would open it.
class DesktopStoreApps final : public StoreAppsPort {
public:
    /// The packages that count as installed beside the game and the stores.
    static inline std::vector<QString> OtherApps;

    bool ViewApp(const QString& package) override { return ViewCustom("bazaar://details?id=" + package); }
    bool MyketViewApp(const QString& package) override { return ViewCustom("myket://details?id=" + package); }
    bool ViewCustom(const QString& link) override;
    bool LaunchBazaarComments(const QString& package) override
    {
        return ViewCustom("bazaar://comment?id=" + package);
    }
    bool LaunchMyketComments(const QString& package) override
    {
        return ViewCustom("myket://comment?id=" + package);
    }

    bool IsInstalled(const QString& package) override;
    void Toast(const QString& message) override;
};

} // namespace Platform::Desktop
