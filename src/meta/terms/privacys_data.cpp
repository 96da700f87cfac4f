/*
 * Picks the policy links that belong to the running app from a loaded table.
 */
#include "meta/terms/privacys_data.h"

#include "platform/data/settings.h"
#include "platform/device/device.h"

#include <algorithm>

namespace Game::GameApp {

PrivacysData::Privacys PrivacysData::Get() const
{
    // A single entry is taken whatever its Bundle says; an empty list falls through to the general
    // pages.
    if (PrivacyBundle.size() == 1)
        return PrivacyBundle.front();

    const auto own = std::ranges::find(PrivacyBundle, Platform::Device().PackageId, &Privacys::Bundle);
    if (own != PrivacyBundle.end())
        return *own;
    return {.Privacy = Platform::Settings::HttpsUrl("Terms", "/privacy"),
            .TermsConditions = Platform::Settings::HttpsUrl("Terms", "/termsconditions")};
}

} // namespace Game::GameApp
