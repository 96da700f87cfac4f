/*
 * Keeps the vibration switch in the game store under one key and mirrors it in IsVibration, which
 * the repetition loop reads.
 */
#include "core/hub/mobile_vibration.h"

#include "core/store/store_gateway.h"
#include "platform/time/wait.h"

namespace Game::MobileVibration {
namespace {

constexpr auto SettingKey = "GAME_VIBRATE";

} // namespace

bool VIBRATION()
{
    if (!IsSupport)
        return false;
    // Any stored number other than 1 counts as off.
    IsVibration = Store::GameStore::ReadValue(SettingKey, 1) == 1;
    return IsVibration;
}

void SetVIBRATION(bool on)
{
    if (!IsSupport)
        return;
    IsVibration = on;
    Store::GameStore::WriteValue(SettingKey, on ? 1 : 0);
}

bool Exist()
{
    return Store::GameStore::HasKey(SettingKey);
}

// The switch is tested before each wait, so turning it off lets the current wait finish. Delays
// below 100 ms are raised: (3, 40) waits three times 100 ms.
Task<> LimitedRepetition(int number, int delayMilliseconds)
{
    for (int step = 0; IsVibration && step < number; ++step)
        co_await Delay(std::max(delayMilliseconds, 100) * 1ms);
}

} // namespace Game::MobileVibration
