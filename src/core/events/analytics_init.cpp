/*
 * Asks for tracking permission at start and initialises the second analytics service from the
 * callback.
 */
#include "core/events/analytics_init.h"

#include "platform/device/port.h"
#include "platform/services/analytics.h"

void AnalyticsInit::OnStart()
{
    using Service = Port<Platform::SecondAnalyticsPort>;
    Service()->RequestTrackingPermission([] { Service()->Initialise(); });
}
