/*
 * Launches a reward, flies it to its target and removes it afterwards.
 */
#include "ui/effects/puzzle_collect.h"

#include "ui/effects/do_move.h"

PuzzleCollect* PuzzleCollect::Generate(QQmlComponent* source, QPointF position, QQuickItem* parent)
{
    return GeneratePiece<PuzzleCollect>(source, position, parent);
}

Task<> PuzzleCollect::FlyTo(QQuickItem* target, Seconds delay, Seconds speed, double scale)
{
    Play("LetterBlock_Startup2");
    co_await DOMove::Special2(this, target, delay, speed, scale);
    // Not awaited, so the flight counts as finished on arrival, while the destruction follows
    // three seconds later.
    Stop();
}

Task<> PuzzleCollect::Stop()
{
    SetStopped(true);
    co_await GameDelay(3s);
    Destroy(this);
}
