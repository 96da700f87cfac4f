/*
 * Checks the order of the praise tracks and the panel shown after a round of the word guess.
 */
#include "core/hub/game_center.h"
#include "core/utility/language.h"
#include "driver/sight.h"
#include "platform/data/prefs.h"
#include "platform/device/port.h"
#include "play/ports/word_guess_port.h"
#include "play/victory/praise_order.h"
#include "play/victory/victory_script.h"
#include "support/sandbox_test.h"

namespace {

using PraiseOrderTest = SandboxTest;

TEST_F(PraiseOrderTest, ANewPlayerHearsEveryTrackAndLaterStartsAnywhere)
{
    PraiseOrder order;
    const auto next = [&order](int drawn) {
        const int track = order.Next(3, drawn);
        order.Advance();
        return track;
    };
    // The draws are ignored until all three tracks have been heard once, in the order 0, 1, 2.
    EXPECT_THAT((std::array{next(2), next(2), next(0)}), testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(Platform::Prefs::HasKey("SmartVoice"));
    // Later a draw can pick the track, but need not: the last draw is 2 and yields 1, the track
    // after 0.
    EXPECT_THAT((std::array{next(1), next(0), next(2)}), testing::ElementsAre(1, 0, 1));

    // Replacing the object does not bring the first round back, so that knowledge outlives it.
    order = {};
    EXPECT_THAT((std::array{next(1), next(0)}), testing::ElementsAre(1, 2));
}

// IsWon is switched between rounds, so one installed port serves both outcomes.
struct WordGuess : WordGuessPort {
    bool IsVictory() const override { return IsWon; }
    QString Reply() const override { return "پروانه"; }

    bool IsWon = false;
};

using VictoryPanelTest = SandboxTest;

TEST_F(VictoryPanelTest, TheDaysWordShowsOnlyAfterAWinAndEitherWayLeadsBack)
{
    Game::Utility::SetPersian();
    GameCenter::GameMode = NewGame::DailyGame::GameMode::DailyPassword;
    auto& guess = Port<WordGuessPort>::Install<WordGuess>();
    auto* victory = Show<VictoryScript>("VictoryScriptView {}");
    // The same panel is initialised twice, win first. The answer shown for the win must therefore
    // disappear for the loss, while the menu button can be tapped both times.
    for (const bool isWon : {true, false}) {
        guess.IsWon = isWon;
        victory->Init(true, true, {});
        Wait(2s);
        const Sight sight(Box.Window());
        EXPECT_EQ(sight.Find("victory.answer") != nullptr, isWon);
        EXPECT_TRUE(sight.TapPoint("victory.menu"));
    }
}

} // namespace
