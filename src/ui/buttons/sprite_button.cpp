/*
 * Drives a button through its press states and turns each state into a colour change and a scale
 * motion. Pointer calls go through Enter, which stores the state and calls SetButton; that picks
 * the colours and lets Spring pick the motion. OnFrame calls SetButton as well, when Interactable
 * has changed from outside.
 */
#include "ui/buttons/sprite_button.h"

#include "core/hub/mobile_vibration.h"

using Platform::FrameClock::RealTime;

namespace Game::UI {
namespace {

/// Nothing springs while a screen is still opening.
constexpr Seconds StillTime = 2s;

} // namespace

void SpriteButton::Press()
{
    if (IsOpen())
        Enter(ClickButtonStatus::Push);
}

void SpriteButton::Release()
{
    // After a click the spring back has already been started, so a release that follows must not
    // start it again.
    if (IsOpen() && status_ != ClickButtonStatus::Click)
        Enter(ClickButtonStatus::Exit);
}

void SpriteButton::Click()
{
    if (!IsOpen()) {
        emit buttonNoAccessEvent();
        return;
    }
    emit buttonEvent();
    Enter(ClickButtonStatus::Click);
}

void SpriteButton::SetButton()
{
    const bool isDown = status_ == ClickButtonStatus::Push;
    const QColor start = isDown ? Settings()->Normal() : Settings()->Click();
    QColor end = isDown ? Settings()->Click() : Settings()->Normal();
    if (!Interactable()) {
        // Resetting the state makes Spring settle the button from its current scale, without a
        // vibration.
        status_ = ClickButtonStatus::None;
        end = Settings()->Deactive();
    }

    if (RealTime() - startupTimer_ >= StillTime)
        Spring();
    Settings()->PointerColor()->Set(this, start, end, [this](const QColor& tint, bool) { SetTint(tint); });
}

void SpriteButton::PushDown()
{
    if (const AnimationBox* box = Settings()->PointerDown())
        box->Set(this, 1, box->PushRange());
}

void SpriteButton::PushUp()
{
    Settings()->PointerUp()->Set(this, Settings()->PointerUp()->PushRange(), 1);
}

void SpriteButton::Restart()
{
    // Storing the opposite value forces a mismatch, so the first unlocked frame applies the look
    // again.
    isChecking_ = !Interactable();
    Enter(ClickButtonStatus::None);
}

void SpriteButton::OnCreated()
{
    startupTimer_ = RealTime();
    setScale(1);
}

void SpriteButton::OnFrame()
{
    // While the button is locked the exchange is skipped, so a change made meanwhile is still
    // noticed after unlocking.
    if (Unlocked() && std::exchange(isChecking_, Interactable()) != Interactable())
        SetButton();
}

void SpriteButton::Enter(ClickButtonStatus status)
{
    status_ = status;
    SetButton();
}

void SpriteButton::Spring()
{
    if (status_ == ClickButtonStatus::Push) {
        PushDown();
    } else if (status_ == ClickButtonStatus::None) {
        Settings()->PointerUp()->Set(this, scale(), 1);
    } else {
        PushUp();
        MobileVibration::Weak();
    }
}

} // namespace Game::UI
