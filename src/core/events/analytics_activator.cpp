/*
 * Activates the first analytics service with the configured key, then copies its identifiers into
 * shared variables. SetProfileID relies on the profile copy that UpdateActivate last read.
 */
#include "core/events/analytics_activator.h"

#include "platform/data/settings.h"
#include "platform/device/port.h"
#include "platform/services/analytics.h"

namespace Game::SDK::AnalyticsActivator {

using Service = Port<Platform::FirstAnalyticsPort>;

void Activate()
{
    const QString key = Platform::Settings::Text("AnalyticsApiKey");
    if (key.isEmpty())
        return;
    Service()->Activate({.ApiKey = key, .Logs = true});
    UpdateActivate();
}

void UpdateActivate()
{
    // A filled hash means the callback has already delivered, so a repeated call only reads the
    // profile ID again.
    if (DeviceIdHash.isEmpty()) {
        Service()->RequestIdentifiers([](const QString& deviceId, const QString& deviceIdHash) {
            DeviceID = deviceId;
            DeviceIdHash = deviceIdHash;
        });
    }
    ProfileID = Service()->UserProfileId();
}

void SetProfileID(const QString& userId)
{
    if (ProfileID.isEmpty())
        Service()->SetUserProfileId(userId);
}

} // namespace Game::SDK::AnalyticsActivator
