/*
 * Checks that progress outlives quits, kills and damage. The game keeps two copies of it: the
 * SQLite store prefs.sqlite, which changes at once, and the encrypted profile database.bytes,
 * which follows a little later. The tests bring the two out of step, by a kill, by rows edited
 * before a launch or by spoiling the store's file while the game is closed, then start again and
 * compare both copies with a snapshot taken earlier. The order matters: quit or kill, damage the
 * file, Restart, edit rows, Launch.
 */
#include "core/security/security.h"
#include "journeys/endurance/wanderer.h"
#include "platform/data/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

Json ProfileOf(Player& player, const QString& clientId)
{
    // The client id is the key, so a caller needs it from the store first. A profile that is
    // missing, cannot be decrypted or does not parse makes value() throw and fails the test,
    // instead of passing for an empty one.
    const QByteArray text = Platform::ReadFile(player.DataFolder() + "/database.bytes", 64 << 20).value();
    return ParseJson(Game::Utility::Security::DecryptData(clientId, text).value()).value();
}

TEST(Saves, TheFirstLaunchMakesAProfileThatARestartKeeps)
{
    Player player;
    player.Set("Coins", 20);
    player.Launch();
    SettleMenu(player);
    const auto clientId = player.Get("GameClinetId").get<QString>();
    // 3 March 2025, the day of the default clock, in the Persian calendar.
    const Json stamp = "1403/12/13   14:37:10";
    EXPECT_EQ(player.Get("GameRegister"), stamp);
    EXPECT_EQ(player.Get("ProfileReload"), Json("Active"));
    EXPECT_EQ(player.Events().Mentioning("request", "severtime.php").size(), 1U);
    player.Quit();

    Json profile = ProfileOf(player, clientId);
    EXPECT_EQ(profile["Coins"], Json(20));
    EXPECT_EQ(profile["GameRegister"], stamp);
    // These keys belong to the installation and stay in the store alone; a profile that carried
    // them would bring them along to wherever it is restored.
    for (const char* deviceOnly : {"GameClinetId", "ProfileReload", "ProfileKeys", "TermsOfService",
                                   "UpdateResetContent", "LevelNewVersion2", "CloudStartup"})
        EXPECT_FALSE(profile.contains(deviceOnly)) << deviceOnly;

    player.Restart("2025-03-04T09:00:00");
    player.Launch();
    player.UntilScene("menu");
    player.Wait(3s);
    EXPECT_EQ(player.Get("GameClinetId"), Json(clientId));
    // The profile may be rewritten on the second day, but the stamp of the first launch has to
    // remain in it.
    EXPECT_EQ(ProfileOf(player, clientId)["GameRegister"], stamp);
}

TEST(Saves, ASpendIsStoredAtOnceAndReachesTheFileSoonAfter)
{
    Player player;
    player.Set("Coins", 120);
    // Without a free letter the hint has to be bought, which takes 100 of the 120 coins.
    player.Set("H_Letter", 0);
    StartInLevel(player, 2);
    // Lets the writes that follow the start finish, so that the file holds 120 and a later change
    // in it can only be the spend.
    player.Wait(4s);
    const auto clientId = player.Get("GameClinetId").get<QString>();
    player.Tap("hint.letter");
    EXPECT_EQ(player.Get("Coins"), 20);
    // The store already says 20 while the file still says 120: this gap is what the tests with a
    // kill make use of.
    EXPECT_EQ(ProfileOf(player, clientId)["Coins"], 120);

    player.Wait(3s);
    EXPECT_EQ(ProfileOf(player, clientId)["Coins"], 20);
}

TEST(Saves, AWinJustBeforeAKillStillReachesTheProfile)
{
    Player player;
    StartInLevel(player, 3);
    player.Wait(4s);
    const auto clientId = player.Get("GameClinetId").get<QString>();
    const Json won = CampaignRecord(4);
    player.Do("solve");
    // Looks every 100 ms, for at most about 10 seconds, to kill the game as soon as the win is in
    // the store and before the profile has it. A fixed wait could miss that moment.
    for (int step = 0; step < 100 && player.Get("LevelData") != won; ++step)
        player.Wait(100ms);
    player.Kill();
    // Guards the test itself: had the profile already taken the win, the restart below would have
    // nothing to prove.
    ASSERT_NE(ProfileOf(player, clientId)["LevelData"], won);

    player.Restart();
    player.Launch();
    player.UntilScene("menu");
    player.Wait(4s);
    EXPECT_EQ(ProfileOf(player, clientId)["LevelData"], won);
}

/// How a store can be found at a start: damaged by a failing disk or a copy cut short, lost, or with a row that the
/// game never writes or never deletes, while the game was closed.
struct StoreAtStart {
    const char* Name;
    // Empty for the cases that change rows only; the test checks for that before calling it.
    std::function<void(const QString& store)> OnDisk;
    /// Put into the store just before the launch; null deletes the row.
    std::vector<std::pair<const char*, Json>> Rows = {};
    // Whether the game is expected to move the store away under the same name with ".damaged"
    // added, and to begin a new one.
    bool IsSetAside = false;
};

// PrintToStringParamName builds the test's name from this text, so a Name must be unique and made
// of letters, digits or underscores.
void PrintTo(const StoreAtStart& start, std::ostream* out)
{
    *out << start.Name;
}

void Damage(const QString& store, const std::function<void(QFile&)>& apply)
{
    // ReadWrite does not truncate, so what apply leaves alone stays as the game wrote it. A failed
    // ASSERT leaves only this helper, not the test that called it.
    QFile file(store);
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    apply(file);
}

/// As another program, or another version of the game, might leave it.
void Reshape(const QString& store, const char* sql)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(store), &other), SQLITE_OK);
    // An EXPECT, so that a failed statement is reported and the connection is still closed. Left
    // open, it could hold the file while the game starts.
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
}

void Remove(const QString& store)
{
    // SQLite keeps recent writes in -wal and an index to them in -shm. Leaving either behind would
    // not be a lost store, as a new file of the same name could meet its predecessor's log.
    // Companions that do not exist are passed over, since the result of remove is ignored.
    for (const char* companion : {"", "-wal", "-shm"})
        QFile::remove(store + companion);
}

const StoreAtStart StoresAtStart[]{
    {"CutInHalf",
     [](const QString& store) { Damage(store, [](QFile& file) { file.resize(file.size() / 2); }); },
     {},
     true},
    {"CutToNothing", [](const QString& store) { Damage(store, [](QFile& file) { file.resize(0); }); }, {}, true},
    {"OverwrittenOnItsSecondPage",
     [](const QString& store) {
         Damage(store, [](QFile& file) {
             // With pages of 4096 bytes this is where the second one starts. The file's header on
             // the first page stays whole, so the file still looks like a database until the
             // damaged page is read.
             file.seek(4096);
             file.write(QByteArray(8, '\xa5'));
         });
     },
     {},
     true},
    {"Deleted", Remove},
    // As a first start on a nearly full disk leaves it: the table, with no row in it.
    {"WithoutARow", [](const QString& store) { Reshape(store, "DELETE FROM prefs"); }},
    {"AFolder",
     [](const QString& store) {
         // The file has to go first, as no folder can be made under a name that is taken. The
         // folder inside keeps it from being empty, so it cannot be removed as an empty folder
         // could.
         Remove(store);
         QDir().mkpath(store + "/inside");
     },
     {},
     true},
    {"WithAColumnMore",
     [](const QString& store) { Reshape(store, "ALTER TABLE prefs ADD COLUMN updated INTEGER DEFAULT 0"); }},
    {"OfAnotherShape",
     [](const QString& store) { Reshape(store, "DROP TABLE prefs; CREATE TABLE prefs (name TEXT, price REAL)"); },
     {},
     true},
    // Every row kept, yet each number in it comes back as text.
    {"ValuesOfText",
     [](const QString& store) {
         // The column's TEXT affinity turns a stored number such as 120 into the text "120" as the
         // rows are copied, while keys and contents otherwise stay the same.
         Reshape(store, "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT) "
                        "WITHOUT ROWID; INSERT INTO prefs SELECT key, value FROM old; DROP TABLE old");
     },
     {},
     true},
    // The game's table, whole, in a file that another program keeps its own in.
    {"BesideAnotherProgramsTable",
     [](const QString& store) { Reshape(store, "CREATE TABLE bookmarks (url TEXT, title TEXT)"); },
     {},
     true},
    {"ARecordCutShort", {}, {{"LevelData", "12,2"}}},
    {"ARecordOfNoNumbers", {}, {{"LevelData", "abc,def"}}},
    {"ARecordBelowLevelOne", {}, {{"LevelData", "-5,2,1,7,2,1,8"}}},
    {"ARecordAtLevelNought", {}, {{"LevelData", "0,2,1,7,2,1,8"}}},
    {"ARecordOf200Fields", {}, {{"LevelData", (QString("1,").repeated(199) + "1").toStdString()}}},
    {"ARecordDeleted", {}, {{"LevelData", nullptr}}},
    // A row that the game never deletes is missing only by damage; a value of the wrong type or range is damaged.
    {"CoinsDeleted", {}, {{"Coins", nullptr}}},
    {"CoinsAsText", {}, {{"Coins", "abc"}}},
    {"CoinsBelowNought", {}, {{"Coins", -5}}},
    {"GrantedPurchasesDeleted", {}, {{"GrantedPurchases", nullptr}}},
    {"GrantedPurchasesAsANumber", {}, {{"GrantedPurchases", 7}}},
    {"GrantedPurchasesNotDigests", {}, {{"GrantedPurchases", "abc"}}},
    {"FreeHintsDeleted", {}, {{"H_Letter", nullptr}}},
    {"PurchaseHistoryCutShort", {}, {{"VerifyProducts", "[{\"Sku"}}},
    {"AllAtOnce", {}, {{"Coins", nullptr}, {"LevelData", nullptr}, {"GrantedPurchases", "x"}, {"RegisterDate", 3}}},
    // What kills in the middle of writes of other runs left.
    {"BesidePartsThatKillsLeft",
     [](const QString& store) {
         const QString folder = QFileInfo(store).path();
         for (const char* part :
              {"database.bytes.4242.1.part", "client-id.4243.7.part", "simulated-store.json.99999.2.part"}) {
             const QString file = folder + '/' + part;
             ASSERT_TRUE(Platform::ReplaceFile(file, "half"));
         }
     }},
};

class StoreAtStartup : public testing::TestWithParam<StoreAtStart> {};

TEST_P(StoreAtStartup, GoesOnFromTheProfileWithNothingLost)
{
    const StoreAtStart& start = GetParam();
    Player player;
    StartAtMenu(player, 6);
    player.Tap("menu.shop");
    player.Tap("shop.buy.1");
    player.Tap("sheet.pay");
    player.UntilText("خرید با موفقیت انجام شد");
    player.Tap("reward.verify");
    player.Wait(2s);
    // Wins level 6 after the purchase, so that the snapshot holds a paid product as well as
    // progress in the campaign.
    player.Do("advance");
    const QString clientId = player.Get("GameClinetId").get<QString>();
    std::map<std::string, Json> progress;
    // The first start's stamp, which the wipe of an old version's keys, once per installation, would take away.
    for (const char* key : {"Coins", "LevelData", "VerifyProducts", "GrantedPurchases", "H_Letter", "RegisterDate"})
        progress[key] = player.Get(key);
    // These three guard the snapshot: were a key missing already, comparing null with null after
    // the restart would pass without anything having been restored.
    ASSERT_EQ(progress["LevelData"], Json(CampaignRecord(7)));
    ASSERT_FALSE(progress["GrantedPurchases"].is_null());
    ASSERT_FALSE(progress["RegisterDate"].is_null());
    player.Quit();

    const QString store = player.DataFolder() + "/prefs.sqlite";
    // Done while the game is closed, so that no open connection can repair or overwrite the
    // damage.
    if (start.OnDisk)
        start.OnDisk(store);
    player.Restart();
    // The rows go in after the restart but before the launch, since the launch is what checks them
    // against the profile.
    for (const auto& [key, value] : start.Rows)
        player.Set(key, value);
    player.Launch();
    SettleMenu(player);
    for (const auto& [key, value] : start.Rows) {
        // Each changed or deleted row must be named in a log line of its own kind. Cases that
        // damage only the file have no rows and skip this loop.
        EXPECT_THAT(player.Events().Mentioning("log", QString("The stored %1 ").arg(key)),
                    testing::Contains(testing::Truly([](const Json& line) {
                        return line.dump().find("the profile's takes its place") != std::string::npos;
                    })))
            << key;
    }
    // However long a damaged value, the log quotes only enough of it to know it by.
    for (const Json& line : player.Events().Mentioning("log", "The stored "))
        EXPECT_LT(line.value("text", "").size(), 200U) << line.dump();
    EXPECT_EQ(player.TextOf("menu.coins"), QString::number(progress["Coins"].get<int>()));
    // Covers the whole snapshot and not just the damaged keys, so a repair that harmed a sound
    // value would show too.
    for (const auto& [key, value] : progress)
        EXPECT_EQ(player.Get(QString::fromStdString(key)), value) << key;
    EXPECT_EQ(player.Get("GameClinetId"), Json(clientId));
    // The profile was read before anything wrote it.
    const auto profile = Platform::ReadFile(player.DataFolder() + "/database.bytes", 64 << 20).value_or("");
    const Json kept =
        ParseJson(Game::Utility::Security::DecryptData(clientId, profile).value_or("")).value_or(Json());
    // A start that wrote the poor store into the profile before reading it could still look right
    // on screen; here the file itself must hold the old progress.
    for (const auto& [key, value] : progress)
        EXPECT_EQ(kept.value(key, Json()), value) << key;
    EXPECT_EQ(QFileInfo::exists(store + ".damaged"), start.IsSetAside);
    // A plain file has to stand here again, also where the test had put a folder.
    EXPECT_TRUE(QFileInfo(store).isFile());
    QDirIterator parts(player.DataFolder(), {"*.part"}, QDir::Files, QDirIterator::Subdirectories);
    // The message, and with it next(), is evaluated only if the check fails, so it is not called
    // when there is no part to name.
    EXPECT_FALSE(parts.hasNext()) << parts.next().toStdString();

    player.Do("advance");
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(8)));
    // And the store took it.
    player.Quit();
    player.Restart();
    // Read after a quit and a restart without a launch, so the value comes from the store and not
    // from a repair out of the profile.
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(8)));
}

INSTANTIATE_TEST_SUITE_P(Saves, StoreAtStartup, testing::ValuesIn(StoresAtStart),
                         testing::PrintToStringParamName());

TEST(Saves, ADamagedRecordThatTheProfileCannotMendIsReadAsTheGameReadsAnyRecordAndTheLogSaysWhy)
{
    // Each case pairs the stored text with the record expected after one win. In the second, -5
    // counts as 1 and the win makes it 2, while the 7 in the fourth place stays.
    const std::pair<const char*, QString> cases[]{
        // Nothing of it is whole: the campaign starts again.
        {"abc,def", CampaignRecord(2)},
        // Below 1 reads as 1, and the level reached stays.
        {"-5,2,1,7,2,1,8", "2,1,2,7,2,1,6"},
    };
    for (const auto& [stored, afterAWin] : cases) {
        SCOPED_TRACE(stored);
        Player player;
        PutAtLevel(player, 1);
        // Set before the player's first launch, so there is no earlier profile with a sound record
        // to take instead.
        player.Set("LevelData", stored);
        player.Launch();
        SettleMenu(player);
        EXPECT_THAT(player.Events().Mentioning("log", "the profile holds no sound one"), testing::SizeIs(1));
        player.Do("advance");
        EXPECT_EQ(player.Get("LevelData"), Json(afterAWin));
    }
}

/// The value that a store file holds for the key, as another program reads it.
QString StoredValue(const QString& store, const char* key)
{
    sqlite3* reader = nullptr;
    QString value;
    sqlite3_stmt* row = nullptr;
    // Opened for reading only, so that looking cannot create a missing file or change it. A file
    // or key that is not there gives an empty text.
    if (sqlite3_open_v2(qUtf8Printable(store), &reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr) == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite use the key where it lies; it outlives the statement.
        // Parameters count from 1, the result columns below from 0.
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(row) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
    }
    // The statement goes before the connection, which would otherwise refuse to close. Both calls
    // accept null, so this also serves after a failed open or prepare.
    sqlite3_finalize(row);
    sqlite3_close(reader);
    return value;
}

TEST(Saves, AStoreKeptElsewhereThroughALinkIsTheGamesStoreWithAllItHolds)
{
    // On the data folder's disk, and on a disk in memory.
    const QTemporaryDir sameDisk;
    // A file cannot be renamed from one disk to another, so code that replaces the store that way
    // would fail here while passing in the folder above.
    const QTemporaryDir otherDisk(QDir("/dev/shm").filePath("velmorinta-XXXXXX"));
    for (const QTemporaryDir* elsewhere : {&sameDisk, &otherDisk}) {
        SCOPED_TRACE(elsewhere->path().toStdString());
        ASSERT_TRUE(elsewhere->isValid());
        Player player;
        StartAtMenu(player, 6);
        player.Do("advance");
        player.Quit();
        const QString store = player.DataFolder() + "/prefs.sqlite";
        const QString kept = elsewhere->filePath("prefs.sqlite");
        // The log may hold writes that are not in the main file yet, so it moves along if there is
        // one. The -shm file is only an index that SQLite builds again, so it is simply removed
        // below.
        for (const char* companion : {"", "-wal"}) {
            if (QFileInfo::exists(store + companion))
                ASSERT_TRUE(QFile::copy(store + companion, kept + companion) && QFile::remove(store + companion));
        }
        QFile::remove(store + "-shm");
        ASSERT_TRUE(QFile::link(kept, store));

        player.Restart();
        player.Launch();
        SettleMenu(player);
        EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(7)));
        player.Do("advance");
        player.Quit();
        player.Restart();
        EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(8)));
        player.Quit();
        // The link itself must survive: a save that put a plain file in its place would cut the
        // player off from the store kept elsewhere.
        EXPECT_EQ(QFileInfo(store).symLinkTarget(), kept);
        // isSymLink is asked as well because exists follows a link and would say no to one that
        // leads nowhere.
        EXPECT_FALSE(QFileInfo(store + ".damaged").isSymLink() || QFileInfo::exists(store + ".damaged"));
        // Read from the link's target directly, which shows that the last win was written through
        // the link.
        EXPECT_EQ(StoredValue(kept, "LevelData"), CampaignRecord(8));
    }
}

/// Something that the game owes once it has been paid for, and gives a moment later.
struct OwedGood {
    const char* Name;
    /// From a settled menu, until the good is owed and not yet given.
    std::function<void(Player&, Wanderer&)> Owe;
};

// GoogleTest uses this when it prints a case's parameters; without it the struct would appear as
// raw bytes.
void PrintTo(const OwedGood& good, std::ostream* out)
{
    *out << good.Name;
}

const OwedGood OwedGoods[]{
    // The store's purchase is spent at once, so only the game's copies know of the spin.
    {"BoughtGoldenSpin",
     [](Player& player, Wanderer& wanderer) {
         EXPECT_TRUE(wanderer.Follow({"menu.wheel", "wheel.golden", "goldWheel.buy", "sheet.pay"}));
         player.Wait(300ms);
         EXPECT_EQ(player.Get("GoldSpinsOwed"), 1);
         // An empty list means that the purchase is used up there, so asking the store again could
         // not bring the spin back.
         EXPECT_EQ(Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20), "[]");
     }},
    // The code is struck off, and its product waits for the network.
    {"GoldenSpinOfAGiftCode",
     [](Player& player, Wanderer& wanderer) {
         // The held reply keeps the code from being settled until the test has cut the network.
         player.World("fault", {{"path", "gifts.php"}, {"mode", "hang"}});
         EXPECT_TRUE(
             wanderer.Follow({"menu.gift", "dialog.input", "input dialog.input GOLDSPIN", "dialog.verify"}));
         player.Wait(500ms);
         // The network goes before the hang is lifted; the other way round the waiting request
         // could be answered and the product given at once.
         player.World("online", false);
         player.World("fault", nullptr);
         player.Wait(300ms);
         EXPECT_FALSE(player.Get("GiftExtrasOwed").is_null());
     }},
};

enum class Loss { Deleted, OfTextValues };

// The parameters are the good, whether the game is killed rather than quit, and how the store is
// lost.
class OwedWhenTheStoreIsLost : public testing::TestWithParam<std::tuple<OwedGood, bool, Loss>> {};

TEST_P(OwedWhenTheStoreIsLost, IsGivenOnceFromTheProfile)
{
    const auto& [good, isKilled, loss] = GetParam();
    Player player;
    Wanderer wanderer(player);
    PutAtLevel(player, 12);
    player.Launch();
    wanderer.ReachMenu();
    good.Owe(player, wanderer);
    // A kill allows no last write, so the debt must already be in the profile at the end of Owe.
    // Quit covers the orderly way out.
    if (isKilled)
        player.Kill();
    else
        player.Quit();
    const QString store = player.DataFolder() + "/prefs.sqlite";
    if (loss == Loss::Deleted)
        Remove(store);
    else
        Reshape(store, "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT) "
                       "WITHOUT ROWID; INSERT INTO prefs SELECT key, value FROM old; DROP TABLE old");

    // The golden spins made, by the wheel's record.
    const auto spins = [&player] {
        // A record that is missing, not text or not an object counts as no golden spin, so the
        // loop below keeps waiting instead of failing on it.
        const Json stored = player.Get("Spinner");
        const Json record = stored.is_string() ? ParseJson(stored.get<QString>()).value_or(Json()) : Json();
        return record.is_object() ? record.value("Golds", 0) : 0;
    };
    // The first start has to give what is owed; the second shows that it was struck off and is not
    // given again.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        player.Restart();
        player.Launch();
        wanderer.ReachMenu();
        // Goes on until the spin is recorded and its wheel has closed, for at most 20 rounds of a
        // second. On the second start the record already says 1, so the loop ends as soon as no
        // golden wheel is in sight.
        for (int second = 0; second < 20 && (spins() == 0 || player.Sees("goldWheel")); ++second) {
            player.Wait(1s);
            wanderer.ReachMenu();
        }
        EXPECT_EQ(spins(), 1);
        EXPECT_EQ(player.Get("GoldSpinsOwed"), 0);
        EXPECT_TRUE(player.Get("GiftExtrasOwed").is_null());
        // Nothing is left for a restore to give.
        EXPECT_TRUE(wanderer.Follow(RestorePurchases));
        wanderer.ReachMenu();
        // Time for a spin wrongly granted by the restore to appear before the count is read again.
        player.Wait(3s);
        EXPECT_EQ(spins(), 1);
        player.Quit();
    }
    // A deleted store leaves nothing to set aside; the one with text values is still there and is
    // moved away.
    EXPECT_EQ(QFileInfo::exists(store + ".damaged"), loss == Loss::OfTextValues);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<OwedGood, bool, Loss>>& info)
{
    // A tuple prints with brackets and commas, which a test name may not contain, so the name is
    // put together by hand, for example BoughtGoldenSpinKilledStoreDeleted.
    const auto& [good, isKilled, loss] = info.param;
    return std::string(good.Name) + (isKilled ? "Killed" : "Quit") +
           (loss == Loss::Deleted ? "StoreDeleted" : "StoreOfTextValues");
}

// Two goods, two ways to end the game and two kinds of loss make eight tests.
INSTANTIATE_TEST_SUITE_P(Saves, OwedWhenTheStoreIsLost,
                         testing::Combine(testing::ValuesIn(OwedGoods), testing::Bool(),
                                          testing::Values(Loss::Deleted, Loss::OfTextValues)),
                         NameOf);

} // namespace
