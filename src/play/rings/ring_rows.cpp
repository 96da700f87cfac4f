/*
 * Draws distinct row indices by shuffling them all, cutting the list to the count and sorting what
 * is left.
 */
#include "play/rings/ring_rows.h"

#include "core/hub/game_center.h"

#include <numeric>

namespace {

constexpr int FewestRows = 3;

} // namespace

std::vector<int> RingRows(int length, int count)
{
    if (length < FewestRows)
        return {};
    std::vector<int> rows(length);
    std::iota(rows.begin(), rows.end(), 0);
    // With exactly three rows the order stands, so two rings take rows 0 and 1.
    if (length > FewestRows)
        rows = GameCenter::Shuffle(rows);
    rows.resize(std::clamp(count, 0, length));
    std::ranges::sort(rows);
    return rows;
}
