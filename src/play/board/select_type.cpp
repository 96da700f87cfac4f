/*
 * Starts the selection frame's idle animation, delayed unless `isFast`.
 */
#include "play/board/select_type.h"

Task<> SelectType::PlayIdle(bool isFast)
{
    co_await GameDelay(isFast ? 0s : 1s);
    Animation()->Play("SelectIdle");
}
