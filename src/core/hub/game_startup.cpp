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
    // A store that had to be set aside takes back what the profile holds, before anything reads or stamps it.
    if (Platform::Prefs::WasSetAside())
        GameProfile::Init(ProfileKeystore::Load().DefaultKeys);
    GameStore::Register();
    Utility::GetLocalTimeZoneInfo();
}
