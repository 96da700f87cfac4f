/*
 * Plays one full tour to gain a rich save, then starts the game on damaged copies of it and checks
 * that it still starts, keeps what was left whole and can get back to the menu. PlayedSave reads
 * the store back as JSON values, a Damage turns one value into a broken one, and PlayDamaged
 * writes the mix into a fresh Player before the launch. Each damage is one test parameter, and its
 * name ends up in the test's name.
 */
#include "journeys/endurance/wanderer.h"
#include "server/faults.h"

namespace {

using Save = std::map<QString, Json>;

const QStringList Tour{"chest", "wheel", "shop", "guess", "friends", "calendar", "level"};

struct Damage {
    const char* Name;
    Json (*Apply)(const Json& value);
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.Name;
}

Json Truncate(const Json& value)
{
    if (!value.is_string())
        return value;
    const auto text = value.get<QString>();
    // Half is rounded down: "[1,2]" becomes "[1", and a text of one character becomes empty.
    return text.first(text.size() / 2);
}

Json SwapType(const Json& value)
{
    return value.is_string() ? Json(7) : Json("seven");
}

Json MistypeMembers(const Json& value)
{
    if (!value.is_string())
        return value;
    const std::optional<Json> record = ParseJson(value.get<QString>());
    // Text that does not parse has no members to mistype, so a small valid object takes its place.
    return record ? DumpJson(Server::Mistype(*record)) : QString(R"({"a":[1]})");
}

/// Well-formed, but with numbers that the game never writes.
template <qint64 Number>
Json Renumber(const Json& value)
{
    // Only whole integers between separators or the ends of the text match: both numbers in
    // "12,[3]" are replaced, while the digits in "a1", "1.5" and "2025-03-03" stay.
    static const QRegularExpression Numbers(R"((?<![^,:\[])-?\d+(?![^,}\]]))");
    return value.is_string() ? Json(value.get<QString>().replace(Numbers, QString::number(Number))) : Json(Number);
}

constexpr qint64 Widest = std::numeric_limits<qint64>::max();
constexpr qint64 Lowest = std::numeric_limits<qint64>::min();

std::vector<Damage> Damages()
{
    std::vector<Damage> damages{
        {"Truncated", Truncate}, {"Mistyped", MistypeMembers}, {"Widest", Renumber<Widest>}};
    if (IsLongRun())
        damages.insert(damages.end(), {{"OfAnotherType", SwapType},
                                       {"Negative", Renumber<-7>},
                                       {"Huge", Renumber<9999>},
                                       {"PastInt", Renumber<qint64{1} << 31>},
                                       {"Lowest", Renumber<Lowest>}});
    return damages;
}

/// The store of a player who has been everywhere, and has left a game unfinished in each mode.
Save PlayedSave()
{
    Player player;
    Wanderer wanderer(player);
    PutAtLevel(player, 90);
    player.Set("Coins", 500);
    for (const char* key : {"GameDailyBouns", "PiggyBank"})
        player.Set(key, nullptr);
    player.Launch();
    wanderer.ReachMenu();
    for (const QString& errand : Tour) {
        const Steps& steps = Errands().at(errand);
        // An errand is cut just before its "solve" and letters are typed instead, which leaves the
        // board unfinished: "level" becomes its first three steps plus the keys. One without a
        // "solve", such as "shop", is followed whole.
        const qsizetype solve = steps.indexOf("solve");
        EXPECT_TRUE(wanderer.Follow(solve < 0 ? steps : steps.first(solve) << "keys سل")) << errand.toStdString();
        wanderer.ReachMenu();
    }
    player.Quit();

    Save save;
    for (const auto& [key, value] : ReadStore(player))
        save[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return save;
}

/// Damages these keys, and plays on. What was left whole is still there at the menu.
void PlayDamaged(const Save& save, const QStringList& keys, const Damage& damage, const QStringList& tour)
try {
    // A runtime error from the wanderer becomes a test failure in the handler below, so a caller
    // that loops over keys still gets to the next one.
    Player player({.Now = "2025-03-03T15:30:00"});
    Wanderer wanderer(player);
    for (const auto& [key, value] : save)
        player.Set(key, keys.contains(key) ? damage.Apply(value) : value);
    player.Launch();
    wanderer.ReachMenu();
    if (!keys.contains("LevelData"))
        EXPECT_EQ(player.Get("LevelData"), save.at("LevelData"));
    if (!keys.contains("Coins"))
        EXPECT_GE(player.Get("Coins"), save.at("Coins"));
    // However large, a stored balance is never read as a negative one.
    for (const char* key : Balances) {
        const auto kept = save.find(key);
        // A key that is absent or was left whole yields null here and is not checked. Widest
        // yields 9223372036854775807, so that balance must read as 0 or more; Negative yields -7,
        // which asks nothing.
        const Json stored = kept == save.end() || !keys.contains(key) ? Json() : damage.Apply(kept->second);
        if (stored.is_number() && stored >= 0)
            EXPECT_GE(player.Get(key), 0) << key;
    }
    for (const QString& errand : tour)
        wanderer.Run(errand);
} catch (const std::runtime_error& failure) {
    ADD_FAILURE() << failure.what();
}

class BadSaves : public testing::TestWithParam<Damage> {};

TEST_P(BadSaves, TheGameStartsAndEveryModeCanBeLeft)
{
    const Save save = PlayedSave();
    // These two open the modes, so they take their turn apart.
    const QStringList keysToModes{"LevelData", "Coins"};
    QStringList others;
    for (const auto& [key, value] : save) {
        if (!keysToModes.contains(key))
            others << key;
    }
    PlayDamaged(save, others, GetParam(), Tour);
    PlayDamaged(save, keysToModes, GetParam(), {});
    if (!IsLongRun())
        return;

    // One at a time, since a record that is thrown away may hide what its neighbour would have done.
    for (const auto& [key, value] : save) {
        SCOPED_TRACE(key.toStdString());
        // A value that the damage leaves as it was, such as an empty string cut in half, would
        // only repeat an undamaged play.
        if (value.is_string() && GetParam().Apply(value) != value)
            PlayDamaged(save, {key}, GetParam(), Tour);
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, BadSaves, testing::ValuesIn(Damages()), testing::PrintToStringParamName());

} // namespace
