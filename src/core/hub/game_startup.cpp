#include "core/hub/game_startup.h"

#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/utility/device_info.h"
#include "platform/device/log.h"

void Game::Store::GameStartup::OnStartup()
{
    Utility::GameLog();
    Utility::SetFrame(Utility::FrameRateType::Align);
    Platform::Log::Info(Utility::TimeServerNow().ToString());
    GameStore::Register();
    Utility::GetLocalTimeZoneInfo();
}
