/*
 * Shows a word of praise and sometimes plays its sound, as two tasks with their own lengths. The
 * word goes after 2 seconds, while a played sound keeps the voice task busy for longer, so a
 * praise called in between appears without sound.
 */
#include "play/victory/voice_manager.h"

#include "platform/device/log.h"
#include "platform/device/random.h"
#include "ui/sound/game_sound.h"

using namespace Platform;

namespace {

bool DrawsOccasionalVoice()
{
    const int draw = Random::Below(0, 10000);
    // 2001 to 3999 pass: 1999 of 10,000 draws, about one in five.
    return draw > 2000 && draw < 4000;
}

} // namespace

void VoiceManager::Call(bool isFast)
{
    if (!praise_.IsRunning() && !tracks_.isEmpty())
        praise_ = CallWait(isFast);
}

PraiseOrder& VoiceManager::Order()
{
    // Static, so the voices that use this function share one place in the order.
    static PraiseOrder order;
    return order;
}

PraiseOrder& GameVoiceManager::Order()
{
    static PraiseOrder order;
    return order;
}

const VoiceTrack& VoiceManager::PickTrack()
{
    const int count = static_cast<int>(tracks_.size());
    int index = Random::Below(0, count);
    if (SmartVoice()) {
        index = Order().Next(count, index);
        Log::Info("SmartVoiceNumber = " + QString::number(index));
    }
    return *tracks_[index];
}

Task<> VoiceManager::CallWait(bool isFast)
{
    Effect()->setVisible(false);
    co_await GameDelay(0.1s);

    const VoiceTrack& track = PickTrack();
    const QString clip = Random::Pick(track.Clip());
    SetWord(track.Word());
    Effect()->setVisible(true);
    Log::Info(clip + "::" + track.Name());
    if (!voice_.IsRunning())
        voice_ = CallVoice(clip, isFast);

    co_await GameDelay(2s);
    Effect()->setVisible(false);
}

Task<> VoiceManager::CallVoice(QString clip, bool isFast)
{
    // Leaving here skips Advance, so a praise shown without sound stays next in the order.
    if (!isFast && !DrawsOccasionalVoice())
        co_return;
    GameSound::PlayCustomSFX(clip, 1);
    if (SmartVoice())
        Order().Advance();
    co_await GameDelay(Seconds(isFast ? 5 : Random::Between(4, 7)));
}
