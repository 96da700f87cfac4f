/*
 * Flies a copy of the template to the bar's target and fills the bar at a steady speed, both as
 * coroutines that a derived bar can await.
 */
#include "meta/level_page/collect_bar.h"

#include "ui/effects/do_move.h"
#include "ui/effects/puzzle_collect.h"
#include "ui/sound/game_sound.h"

Task<> CollectBar::Collect(double rotate)
{
    PuzzleCollect* copy = PuzzleCollect::Generate(Collectible(), CentreOf(Start()), Sky());
    copy->setRotation(-rotate);
    GameSound::PlaySFX(GetSound());
    copy->Play("LetterBlock_Startup2");
    co_await Delay(500ms);

    co_await DOMove::Special2(copy, Target(), 500ms, 0.85s, 0.8);
    Reactivate(Effect());
    GameSound::PlaySFX(CollectSound());
    copy->Stop();
}

Task<> CollectBar::FillTo(double target, double perSecond)
{
    // Each step is capped at the target, and the last assignment closes the gap of up to 0.01.
    while (Bar() < target - 0.01) {
        co_await NextFrame();
        SetBar(std::min(target, Bar() + perSecond * Platform::FrameClock::FrameTime().count()));
    }
    SetBar(target);
}
