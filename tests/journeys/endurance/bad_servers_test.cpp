/*
 * Breaks one server endpoint in one way and checks that the game still reaches its menu and keeps
 * its coins, level and stored records. Outages pairs the endpoints with the fault modes, and each
 * pair is one test. The test first plays without a fault to get a sound store, reads it after
 * quitting, then restarts with the fault armed, runs the errand that needs the endpoint and
 * compares the store again.
 */
#include "journeys/endurance/wanderer.h"

namespace {

struct Endpoint {
    const char* Name;
    const char* Path;
    /// The errand that needs it; none when the start of the game does.
    QString Errand = {};
    int Level = 60;
};

const Endpoint Endpoints[]{
    {"Time", "severtime.php", "calendar"},
    {"Configuration", "_message.json"},
    {"Catalogue", "skuInfo.json", "shop"},
    {"Offers", "offers.json"},
    {"Banners", "banner.json"},
    {"Calendar", "dailygame.json", "calendar"},
    {"CalendarDay", "dailygame/calendar", "calendar"},
    {"WordGuess", "dailypassword.json", "guess"},
    {"WordOfTheDay", "dailypassword/calendar", "guess"},
    {"Friends", "playgame.php", "friends"},
    {"Gifts", "gifts.php", "gift"},
    {"Mail", "sendmail.php", "cloud"},
    {"MailCode", "checkcode.php", "cloud"},
    {"Profile", "profiledata.php", "cloud"},
    {"PurchaseReports", "/payment", "shop"},
    {"Media", "/contents/", "level", 47},
};

/// "rubbish" is an error page that claims success.
constexpr std::array Modes{"fail", "hang", "rubbish", "cut", "mistype", "empty"};

struct Outage {
    Endpoint Where;
    const char* Mode;
};

void PrintTo(const Outage& outage, std::ostream* out)
{
    *out << outage.Where.Name << '_' << outage.Mode;
}

std::vector<Outage> Outages()
{
    // The slice meets every mode.
    constexpr size_t Stride = 17;
    std::vector<Outage> outages;
    // Each index stands for one of 16 x 6 = 96 pairs. The short run takes 0, 17, 34, 51, 68 and
    // 85; as 17 leaves 5 when divided by 6, these fall on modes 0, 5, 4, 3, 2 and 1, each with
    // another endpoint. A change to either table's size calls for a new look at the stride.
    for (size_t index = 0; index < std::size(Endpoints) * Modes.size(); index += IsLongRun() ? 1 : Stride)
        outages.push_back({Endpoints[index / Modes.size()], Modes[index % Modes.size()]});
    return outages;
}

std::optional<Json> RecordIn(const Platform::Prefs::Value& value)
{
    const auto* text = std::get_if<QString>(&value);
    const std::optional<Json> record = text ? ParseJson(*text) : std::nullopt;
    // A bare number such as "12" parses too, but only objects and arrays count as records.
    return record && record->is_structured() ? record : std::nullopt;
}

/// Every stored record is still a record, whose members have kept their types.
void ExpectRecordsSound(const Platform::PrefsFile::Values& before, Platform::PrefsFile::Values after)
{
    for (const auto& [key, value] : before) {
        const std::optional<Json> good = RecordIn(value);
        if (!good)
            continue;
        // The lookup inserts a key that is missing, which is why `after` is taken by value.
        const std::optional<Json> kept = RecordIn(after[key]);
        ASSERT_TRUE(kept) << key.toStdString();
        const Json members = good->flatten();
        const Json keptMembers = kept->flatten();
        // Flattening turns nested members into paths such as "/a/0". A path that is gone falls
        // back to the old member and so passes; only a member that is present with another type
        // fails.
        for (const auto& [path, member] : members.items())
            EXPECT_STREQ(keptMembers.value(path, member).type_name(), member.type_name()) << key.toStdString();
    }
}

class BadServers : public testing::TestWithParam<Outage> {};

TEST_P(BadServers, TheGameGoesOnAndKeepsWhatItHad)
{
    const auto& [endpoint, mode] = GetParam();
    Player player;
    Wanderer wanderer(player);
    PutAtLevel(player, endpoint.Level);
    player.Set("Coins", 500);
    player.Set("GameBannerTimer", nullptr);
    player.Launch();
    wanderer.ReachMenu();
    player.Quit();
    const auto before = ReadStore(player);

    player.Restart("2025-03-05T10:00:00");
    // Without this, the requests of the first, undisturbed play would satisfy the check below that
    // the endpoint was asked at all.
    player.Events().Clear();
    player.World("fault", {{"path", endpoint.Path}, {"mode", mode}});
    player.Launch();
    wanderer.ReachMenu();
    if (!endpoint.Errand.isEmpty())
        wanderer.Run(endpoint.Errand);
    player.Wait(mode == std::string_view("hang") ? 65s : 3s);
    wanderer.ReachMenu();

    EXPECT_THAT(player.Events().Mentioning("request", endpoint.Path), testing::Not(testing::IsEmpty()));
    // Only an unlocked day may have been paid for; it stays unlocked when its download fails.
    const bool mayHavePaid = !player.Events().Mentioning("analytics", "UNLOCK_BY_COIN").empty();
    // The shop errand must bring at least 1000 coins on top of the 500 set above, even during the
    // outage; an unlocked day may cost at most 50.
    EXPECT_GE(player.Get("Coins"), endpoint.Errand == "shop" ? 1500 : mayHavePaid ? 450 : 500);
    EXPECT_GE(player.Get("LevelData").get<QString>().section(u',', 0, 0).toInt(), endpoint.Level);
    player.Quit();
    ExpectRecordsSound(before, ReadStore(player));
}

INSTANTIATE_TEST_SUITE_P(Endurance, BadServers, testing::ValuesIn(Outages()), testing::PrintToStringParamName());

} // namespace
