/*
 * Checks that rings land on distinct rows within the board, never more than it has rows, and that
 * a board of two rows gets none.
 */
#include "play/rings/ring_rows.h"

#include <gmock/gmock.h>

#include <set>

namespace {

TEST(RingRows, EachRingGoesToARowOfItsOwn)
{
    const struct {
        int Rows, Rings, Placed;
    } cases[] = {{8, 3, 3}, {8, 6, 6}, {4, 6, 4}, {3, 3, 3}, {3, 6, 3}, {2, 3, 0}, {8, 0, 0}};
    for (const auto& [rows, rings, placed] : cases) {
        const std::vector chosen = RingRows(rows, rings);
        EXPECT_THAT(std::set(chosen.begin(), chosen.end()), testing::SizeIs(placed)) << rows << ' ' << rings;
        EXPECT_THAT(chosen, testing::Each(testing::Lt(rows)));
    }
}

} // namespace
