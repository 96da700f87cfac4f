/*
 * Steps through the praise tracks in order, and stores a flag once the end is passed, so that
 * later runs start at a drawn track.
 */
#include "play/victory/praise_order.h"

#include "core/store/store_gateway.h"

namespace {

constexpr auto HeardAllKey = "SmartVoice";

} // namespace

int PraiseOrder::Next(int trackCount, int drawn)
{
    if (!SmartVoiceStartup && Game::Store::GameStore::ReadValue(HeardAllKey, 0) > 0) {
        SmartVoiceStartup = true;
        SmartVoiceNumber = drawn;
    }
    // With 8 tracks, number 8 is past the end: it sets the flag and takes `drawn`.
    if (SmartVoiceNumber >= trackCount) {
        Game::Store::GameStore::WriteValue(HeardAllKey, 1, false);
        SmartVoiceNumber = drawn;
    }
    return SmartVoiceNumber;
}
