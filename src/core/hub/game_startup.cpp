#include "core/hub/game_startup.h"

#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/utility/device_info.h"
#include "platform/device/log.h"

void Game::Store::GameStartup::OnStartup()
{
    Utility::GameLog();
    Utility::SetFrame(Utility::FrameRateType::Align);
    Platform::Log::Info(Utility::TimeServerNow().ToString());
    // A store that was lost takes back what the profile holds, and a damaged record the profile's, before anything
    // reads or stamps them.
    if (GameProfile::IsStoreLost())
        GameProfile::Init(ProfileKeystore::Load().DefaultKeys);
    GameProfile::MendStore();
    GameStore::Register();
    Utility::GetLocalTimeZoneInfo();
}
