#include "meta/settings/game_creators.h"

#include "core/server/server_events.h"
#include "core/utility/versions.h"
#include "platform/device/device.h"

void GameCreators::OnStart()
{
    SetVersion("نسخه " + Platform::Device().AppVersion + '\n' +
               Game::Utility::GetVersionResources(true).value_or(QString()));
    SetEmail(ServerEvents::GameEmail());
}
