#include "journeys/setups.h"

namespace {

constexpr int LastLevel = 120;

/// A feature that the first page leads to, once the player has got as far as its level.
struct Door {
    int Level;
    const char* Control;
    const char* Inside; ///< Puts away what a first visit shows.
};

constexpr Door Doors[] = {
    {7, "menu.antiques", "antiques.close"},       {9, "menu.wheel", "wheel.close"},
    {30, "menu.calendar", "calendar.welcome.ok"}, {50, "menu.guess", "guess.intro.first.ok"},
    {88, "menu.ladder", "ladder.close"},
};

void GoToFirstPage(Player& player)
{
    if (player.Sees("menu.play"))
        return;
    player.Tap("menu.home");
    player.Until("menu.play");
    SettleMenu(player);
}

void LookBehind(Player& player, const Door& door)
{
    GoToFirstPage(player);
    player.Tap(door.Control);
    player.Tap(door.Inside);
    SettleMenu(player);
    GoToFirstPage(player);
}

TEST(WholeCampaign, ANewPlayerTapsFromTheFirstLevelToTheLastAndEveryFeatureOpensOnTheWay)
{
    Player player;
    player.World("frameRate", 10);
    player.Launch();
    SettleMenu(player);

    // For each control that has put a window away, the levels that were next to be played at the time.
    std::map<QString, std::set<int>> met;
    for (int level = 1; level <= LastLevel; ++level) {
        SCOPED_TRACE(level);
        if (const Door* door = std::ranges::find(Doors, level, &Door::Level); door != std::end(Doors))
            LookBehind(player, *door);
        const Json answer = player.Do("advance");
        for (const Json& control : answer["tapped"])
            met[control.get<QString>()].insert(level + 1);
        ASSERT_EQ(player.Get("LevelData").get<QString>().section(',', 3, 3).toInt(), level + 1);
    }

    const std::pair<const char*, int> firstMeetings[] = {
        {"keyChest.box.0", 6},     {"intro.piggy.ok", 8},  {"bonus.claim", 12},
        {"intro.calendar.ok", 30}, {"intro.guess.ok", 50}, {"ladder.close", 88},
    };
    for (const auto& [control, level] : firstMeetings)
        EXPECT_EQ(met[control].empty() ? 0 : *met[control].begin(), level) << control;
    EXPECT_THAT(met["offer.close"],
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ge(12))));
    const std::set chapterStarts{7, 15, 25, 37, 49, 63, 77, 91, 106, 121};
    EXPECT_EQ(met["pictureChest.box.0"], chapterStarts);
    EXPECT_EQ(met["talk.continue"], chapterStarts);

    EXPECT_EQ(CountEvents(player, "GAME_COMPLETED"), 1);
    player.Tap("level.completed");
    player.UntilText("مراحل جدید در حال طراحی می‌باشند");
}

} // namespace
