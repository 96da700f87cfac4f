/*
 * Prepares the stored state that a journey starts from and drives the game from the launch to a
 * page or a level. The start helpers depend on their order: PutAtLevel writes the profile, then
 * comes the launch, and SettleMenu clears the start-up windows before anything on the menu is
 * tapped. The other helpers read back what the player sees, what the server mailed and what the
 * game reported.
 */
#include "journeys/setups.h"

#include "core/time/date_time.h"
#include "platform/data/files.h"

namespace {

// The last level of each chapter, in ascending order, which the binary search in CampaignRecord
// relies on.
constexpr std::array ChapterEnds{6, 14, 24, 36, 48, 62, 76, 90, 105, 120};

/// Keys that hold 1 once a prompt has been shown or a migration has run.
constexpr std::array OneTimeMarks{
    "TermsOfService", "UpdateResetContent", "LevelNewVersion2", "OtherGames",    "CloudStartup",
    "DailyGameMenu",  "DailyPasswordMenu",  "PiggyBankMenuRun", "InviteFriends",
};

constexpr std::array Talks{
    "story_opening", "story_samovar", "story_carpet",     "story_astrolabe", "story_tar",  "story_mirror",
    "story_vase",    "story_khatam",  "story_gramophone", "story_rhyton",    "story_book",
};

} // namespace

QString CampaignRecord(int level)
{
    // The first end that is not below the level marks its chapter, so a last level still belongs
    // to the chapter it closes: level 6 gives "6,1,6,6,1,6,6" and level 7 gives "7,2,1,7,2,1,8".
    // Past the last end the chapter is 11 and its length -1, so level 121 gives
    // "121,11,1,121,11,1,-1".
    const auto end = std::ranges::lower_bound(ChapterEnds, level);
    const int levelsBefore = end == ChapterEnds.begin() ? 0 : *std::prev(end);
    return QString("%1,%2,%3,%1,%2,%3,%4")
        .arg(level)
        .arg(end - ChapterEnds.begin() + 1)
        .arg(level - levelsBefore)
        .arg(end == ChapterEnds.end() ? -1 : *end - levelsBefore);
}

void PutAtLevel(Player& player, int level)
{
    player.Set("LevelData", CampaignRecord(level));
    for (const char* key : OneTimeMarks)
        player.Set(key, 1);
    for (const char* talk : Talks)
        player.Set(talk, 1000);
    player.Set("MenuTurorial", 99);
    player.Set("Turorial", 999);
    player.Set("Rating", -50);

    // Today's bonus claimed and an empty bank running, as the game itself stores them; no banner for many years;
    // and the server's offers have had their popups. A moment further ahead than the game sets one would be due at
    // once.
    const DateTime now(QDateTime::fromString(player.StartedAt(), Qt::ISODateWithMs));
    player.Set("GameDailyBouns",
               DumpJson({{"Start", now.ToString()}, {"Check", now.AddDays(1).ToString()}, {"Day", 2}}));
    player.Set("PiggyBank", DumpJson({{"Active", true},
                                      {"CurrentCoins", 0},
                                      {"BeginTime", ""},
                                      {"Time", now.AddDays(3).ToString()},
                                      {"Double", ""}}));
    player.Set("GameBannerTimer", QString("2099/01/01 00:00:00"));
    for (const char* offer : {"Online1", "Online2", "Online3"})
        player.Set(QString("GAME_OFFER_") + offer, 1);

    // A stored text that is no gift code passes the update gift over.
    player.Set("UpdateBonus", "-");
}

void SettleMenu(Player& player, const QString& wanted)
{
    player.Do("settle " + wanted);
}

void EnterLevel(Player& player)
{
    // Each step is skipped when the player is already beyond it, so this works from the first
    // page, from the page with level.play, and in a level that is still opening.
    if (player.Sees("menu.play")) {
        player.Tap("menu.play");
        player.UntilGone("menu.play");
    }
    if (player.Scene() == "menu") {
        SettleMenu(player);
        player.Tap("level.play");
    }
    player.UntilScene("level");
    player.UntilGone("cover");
}

void StartAtMenu(Player& player, int level)
{
    PutAtLevel(player, level);
    player.Launch();
    SettleMenu(player);
}

void StartInLevel(Player& player, int level)
{
    StartAtMenu(player, level);
    EnterLevel(player);
}

void OpenLevel(Player& player)
{
    player.Launch();
    SettleMenu(player);
    EnterLevel(player);
    player.Until("board.frame");
}

QString Shown(Player& player, int row, int length)
{
    QString letters;
    for (int cell = 0; cell < length; ++cell) {
        const QString name = QString("cell.%1.%2.letter").arg(row).arg(cell);
        // A missing letter still adds a mark, so that later letters keep their place in the row.
        letters += player.Sees(name) ? player.TextOf(name) : "-";
    }
    return letters;
}

QString MailedCode(const Player& player)
{
    // A missing outbox reads as an empty object and so gives an empty code. Without the trim, a
    // final newline would make the last piece of the split empty, which is no JSON.
    const QByteArray outbox = Platform::ReadFile(player.ServerFolder() + "/outbox.jsonl", 64 << 20).value_or("{}");
    return ParseJson(outbox.trimmed().split('\n').last()).value().value("Code", QString());
}

int CountEvents(Player& player, const QString& name)
{
    return static_cast<int>(player.Events().Matching("analytics", {{"service", "first"}, {"name", name}}).size());
}

void TapItsMiddleAtOnce(Player& player, const QString& name)
{
    const Json seen = player.Do("see");
    const auto item = std::ranges::find(seen["items"], Json(name), [](const Json& each) { return each["name"]; });
    ASSERT_NE(item, seen["items"].end()) << qPrintable(name) << " is not to be seen";
    // The rectangle holds left, top, width and height: 100, 200, 50, 40 is tapped at 125, 220.
    const Json& rect = (*item)["rect"];
    player.Do(QString("tap %1 %2")
                  .arg(rect[0].get<int>() + rect[2].get<int>() / 2)
                  .arg(rect[1].get<int>() + rect[3].get<int>() / 2));
}

void StartInEnglish(Player& player, int level)
{
    player.World("store", "GooglePlay");
    player.World("country", "de");
    PutAtLevel(player, level);
    player.Launch();
    player.Tap("language.english");
}

int GainOf(const QString& shown)
{
    const QString sign = "\u200F+";
    EXPECT_TRUE(shown.startsWith(sign)) << shown.toStdString();
    // The cut is held to the text's length, because the check above does not stop on a short or
    // empty text; such a text yields 0.
    return shown.sliced(std::min(sign.size(), shown.size())).toInt();
}
