#include "ui/buttons/animation_button.h"

#include "core/hub/mobile_vibration.h"
#include "platform/device/log.h"

namespace Game::UI {

void AnimationButton::PushDown()
{
    if (!PointerDown() || !IsVerify())
        return;
    // A quick second tap would otherwise be undone by the spring back of the first.
    KillTweens(Button());
    PointerDown()->Set(Button(), startupScale_, startupScale_ * PointerDown()->PushRange());
}

void AnimationButton::PushUp()
{
    if (PointerUp() && IsVerify())
        PushUp(PointerUp()->PushRange());
}

void AnimationButton::PushUp(double scale)
{
    if (!PointerUp())
        return;
    // A press that is slower than the release would otherwise have the last word.
    KillTweens(Button());
    PointerUp()->Set(Button(), startupScale_ * scale, startupScale_);
}

void AnimationButton::Click()
{
    if (!IsVerify())
        return;
    if (IsDebug())
        Platform::Log::Info("Call Button " + objectName());
    emit callback();
    MobileVibration::Weak();
}

} // namespace Game::UI
