/*
 * Turns a running count of won levels into a stage, the progress in it and its time limit, and
 * checks stored records by the same walk. Positions are recomputed from the count, so the stage
 * lengths here decide what a saved count means.
 */
#include "meta/ladder/winner.h"

#include "core/time/date_time.h"

using namespace std::chrono_literals;

namespace Game::MyGame {
namespace {

constexpr auto LEVEL_TIMER = 3000s;
constexpr auto LEVEL_BOSS_TIMER = 1200s;
constexpr qint64 GreatestElapsed = 1'000'000;

qint64 LevelsIn(int stage)
{
    // Stages 0 and 1 need 3 levels, 2 and 3 need 4, and the cap of 14 is reached at stage 22.
    return std::min(3 + stage / 2, 14);
}

} // namespace

void Winner::Get(qint64 elapsed, bool isNormal)
{
    Elapsed = elapsed;
    Id = 0;
    Current = std::max<qint64>(elapsed - 1, 0);
    // For elapsed 7, six levels fill stages 0 and 1: a normal walk stops at stage 1 with 3 of 3,
    // the other at stage 2 with 0 of 4.
    while (Current > LevelsIn(Id) || (Current == LevelsIn(Id) && !isNormal))
        Current -= LevelsIn(Id++);
    Max = LevelsIn(Id);
    Reward = std::max(Reward, Current == Max ? Id + 1 : Id);
}

std::chrono::seconds Winner::MaxTime() const
{
    // Stages 3, 6, 9 and so on get the shorter limit; stage 0 is kept out by the first test.
    return Id >= 3 && Id % 3 == 0 ? LEVEL_BOSS_TIMER : LEVEL_TIMER;
}

std::chrono::seconds Winner::LongestTime()
{
    return std::max(LEVEL_TIMER, LEVEL_BOSS_TIMER);
}

std::optional<WinnerStore> WinnerStore::Parse(const QString& text)
{
    auto store = FromJsonAsWritten<WinnerStore>(text);
    // The upper bound also limits how long the walk below can run.
    if (store && (store->Elapsed < 0 || store->Elapsed > GreatestElapsed ||
                  (!store->Date.isEmpty() && !DateTime::TryParse(store->Date))))
        return std::nullopt;
    // A chest waits only for the stage that the levels counted have filled.
    Winner reached;
    if (store)
        reached.Get(std::max<qint64>(store->Elapsed, 1), true);
    if (store && (store->Reward < 0 || store->Reward > reached.Id + 1))
        return std::nullopt;
    return store;
}

} // namespace Game::MyGame
