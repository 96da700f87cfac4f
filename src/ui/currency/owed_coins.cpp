/*
 * Adds won coins to the balance at once and tracks in storedAhead how many the counters must still
 * leave out.
 */
#include "ui/currency/owed_coins.h"

#include "core/hub/game_center.h"
#include "ui/currency/coins_script.h"

namespace {

int storedAhead = 0;

/// A server may name a gift of any size.
int RoomForCoins()
{
    // Measuring from the larger value keeps both sums from overflowing: with room for 5, a gift of
    // 100 becomes 5.
    return std::numeric_limits<int>::max() - std::max({GameCenter::Coins.Get(), storedAhead, 0});
}

} // namespace

OwedCoins::OwedCoins(int amount) : amount_(std::clamp(amount, 0, RoomForCoins()))
{
    if (amount_ == 0)
        return;
    storedAhead += amount_;
    GameCenter::Coins += amount_;
}

int OwedCoins::StoredAhead()
{
    return storedAhead;
}

void OwedCoins::Land()
{
    if (amount_ == 0)
        return;
    // Zeroing the amount makes a second Land, such as the destructor's, do nothing.
    storedAhead -= std::exchange(amount_, 0);
    CoinsScript::CoinsUpdate();
}
