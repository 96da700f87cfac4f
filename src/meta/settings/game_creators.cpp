/*
 * Fills the credits page at start with the support address and a two-line version text, whose
 * second line stays empty without a resource version.
 */
#include "meta/settings/game_creators.h"

#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "core/utility/versions.h"
#include "platform/device/device.h"

void GameCreators::OnStart()
{
    const bool isPersian = Game::Utility::PersianSupport();
    SetVersion((isPersian ? "نسخه " : "Version ") + Platform::Device().AppVersion + '\n' +
               Game::Utility::GetVersionResources(isPersian).value_or(QString()));
    SetEmail(ServerEvents::GameEmail());
}
