/*
 * Turns store pages into links given to the links port, and answers whether a package is installed
 * from the simulated store's switch, the game's own id and a list of extra packages.
 */
#include "platform/desktop/desktop_store_apps.h"

#include "platform/desktop/simulated_store.h"
#include "platform/device/device.h"
#include "platform/device/journal.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/services/links.h"

namespace Platform::Desktop {

bool DesktopStoreApps::ViewCustom(const QString& link)
{
    if (!SimulatedStore::IsInstalled())
        return false;
    Port<LinksPort>()->Open(link);
    return true;
}

bool DesktopStoreApps::IsInstalled(const QString& package)
{
    // Both stores share one switch, so they are installed or missing together, whatever OtherApps
    // holds.
    if (package == BazaarPackage || package == MyketPackage)
        return SimulatedStore::IsInstalled();
    return package == Device().PackageId || std::ranges::count(OtherApps, package) > 0;
}

void DesktopStoreApps::Toast(const QString& message)
{
    Journal::Record("toast", {{"text", message}});
    Log::Info("System toast: " + message);
}

} // namespace Platform::Desktop
