/*
 * Sets what a reward slot displays: its picture and amount, the tick in the picture's place, and
 * its highlight.
 */
#include "ui/reward/reward_script.h"

void RewardScript::Set(const Sprite& icon, const QString& text)
{
    SetIcon(icon);
    SetText(text);
}

void RewardScript::Set(bool confirm)
{
    SetIconShown(!confirm);
    SetConfirm(confirm);
}

void RewardScript::RestartEffect()
{
    // Passes through false because a slot already highlighted would see no change from true alone.
    SetEffect(false);
    SetEffect(true);
}
