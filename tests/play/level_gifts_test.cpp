/*
 * Checks how rings are spread over the rows of a board and in which order the praise tracks are
 * played.
 */
#include "platform/data/prefs.h"
#include "play/rings/ring_rows.h"
#include "play/victory/praise_order.h"
#include "support/sandbox_test.h"

namespace {

TEST(RingRows, EachRingGoesToARowOfItsOwn)
{
    const struct {
        // Rings beyond the number of rows are dropped, so 4 rows with 6 rings place 4. Three rows
        // still take rings, two rows take none.
        int Rows, Rings, Placed;
    } cases[] = {{8, 3, 3}, {8, 6, 6}, {4, 6, 4}, {3, 3, 3}, {3, 6, 3}, {2, 3, 0}, {8, 0, 0}};
    for (const auto& [rows, rings, placed] : cases) {
        const std::vector chosen = RingRows(rows, rings);
        // A row chosen twice would shrink the set below the expected count.
        EXPECT_THAT(std::set(chosen.begin(), chosen.end()), testing::SizeIs(placed)) << rows << ' ' << rings;
        EXPECT_THAT(chosen, testing::Each(testing::Lt(rows)));
    }
}

using PraiseOrderTest = SandboxTest;

TEST_F(PraiseOrderTest, ANewPlayerHearsEveryTrackAndLaterStartsAnywhere)
{
    PraiseOrder order;
    const auto next = [&order](int drawn) {
        const int track = order.Next(3, drawn);
        order.Advance();
        return track;
    };
    // The draws 2, 2 and 0 have no say in a new player's first round, which runs 0, 1, 2.
    EXPECT_THAT((std::array{next(2), next(2), next(0)}), testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(Platform::Prefs::HasKey("SmartVoice"));
    EXPECT_THAT((std::array{next(1), next(0), next(2)}), testing::ElementsAre(1, 0, 1));

    // A fresh object begins at the drawn track 1 and not at 0, so the finished first round is
    // remembered outside the object.
    order = {};
    EXPECT_THAT((std::array{next(1), next(0)}), testing::ElementsAre(1, 2));
}

} // namespace
