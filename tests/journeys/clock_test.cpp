#include "journeys/setups.h"

namespace {

/// Starts twice with these clocks, and wins a level each time. An empty trusted time is the device's.
void WinAtTime(const QString& device, const QString& trusted)
try {
    Player player({.Now = device});
    const auto setClock = [&player, trusted] {
        const Json time{{"UtcTime", trusted}, {"LocalTime", trusted}};
        if (!trusted.isEmpty())
            player.World("fault", {{"path", "severtime.php"}, {"mode", "reply"}, {"body", time}});
    };
    setClock();
    // Its daily bonus and piggy bank were stored by the device's clock, long ago or far ahead of the trusted one.
    StartAtMenu(player, 20);
    player.Do("advance");
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(21)));

    player.Restart(device);
    setClock();
    player.Launch();
    SettleMenu(player);
    player.Do("advance");
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(22)));
} catch (const std::runtime_error& failure) {
    ADD_FAILURE() << failure.what();
}

TEST(ClockJourney, EitherEndOfTheCalendarStartsTheGameAndALevelCanBeWon)
{
    const std::pair<QString, QString> clocks[] = {
        {"2025-03-03T14:37:10", "9999-12-31 23:59:59"},
        {"9999-12-30T12:00:00", ""},
        {"2025-03-03T14:37:10", "0001-01-01 00:00:00"},
        {"0001-01-01T00:00:00", ""},
    };
    for (const auto& [device, trusted] : clocks) {
        SCOPED_TRACE((device + " " + trusted).toStdString());
        WinAtTime(device, trusted);
    }
}

} // namespace
