/*
 * Runs an endless loop from the start that rests for a random time, pulses, waits briefly and
 * pulses again.
 */
#include "ui/effects/hint_effect.h"

#include "platform/device/log.h"
#include "platform/device/random.h"

using Platform::Random::Below;

void HintEffect::HintEffectUpdate()
{
    // A hidden effect skips its pulse, while the loop that calls this keeps its rhythm.
    if (!isVisible())
        return;
    Glow()->setVisible(true);
    Hint()->Play("HintEffect");
}

Task<> HintEffect::PulseForEver()
{
    for (int rest = Below(20, 75);; rest = Below(25, 85)) {
        Platform::Log::Info("Guess Effect Time: " + QString::number(rest));
        co_await GameDelay(Seconds(rest));
        HintEffectUpdate();
        co_await GameDelay(Seconds(Below(4, 6)));
        HintEffectUpdate();
    }
}
