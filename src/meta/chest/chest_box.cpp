/*
 * Moves one chest through idle, opening and fading; Open acts once until Reset, and Close hides it
 * a second after fading starts.
 */
#include "meta/chest/chest_box.h"

void ChestBox::Reset()
{
    Platform::CancelTasks(this);
    SetIsOpening(false);
    SetTappable(true);
    VideoAdButton(false);
    setVisible(true);
    Box()->Play("Idle");
}

void ChestBox::Open()
{
    if (IsOpening())
        return;
    SetIsOpening(true);
    Box()->Play("Open");
}

Task<> ChestBox::Close()
{
    Box()->Play("FadeOut");
    co_await Delay(1s);
    setVisible(false);
}
