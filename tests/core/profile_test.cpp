/*
 * Checks how the encrypted profile file and the SQLite store of preferences are kept in step
 * through saves, starts, kills, restores and quits. A test typically seeds one or both copies,
 * runs `Load`, lets time pass with `Wait` and compares the decrypted file with the store.
 * `ProfileReload` marks a player whose profile was deployed before, and `ProfileKeys` names the
 * keys whose store values the file may have missed. Where a test calls `MendStore`, it comes
 * before `Load`, so that damaged rows are repaired before the profile catches up with them.
 */
#include "app/wiring/wiring.h"
#include "core/hub/game_center.h"
#include "core/security/security.h"
#include "core/store/game_profile.h"
#include "core/store/key_rules.h"
#include "core/store/store_gateway.h"
#include "core/time/persian_date.h"
#include "daily/calendar/star_record.h"
#include "daily/word_guess/records/password_store.h"
#include "meta/daily_bonus/bonus_rules.h"
#include "meta/ladder/winner.h"
#include "meta/wheel/spinners.h"
#include "platform/data/files.h"
#include "platform/device/app_events.h"
#include "platform/time/worker.h"
#include "play/campaign/level_script.h"
#include "play/store/content_store.h"
#include "shop/payment/granted_purchases.h"
#include "shop/payment/purchase_history.h"
#include "shop/piggy_bank/piggy_payment.h"
#include "support/sandbox_test.h"

#include <QScopeGuard>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

namespace GameProfile = Game::Store::GameProfile;
namespace Gateway = Game::Store::GameStore;
namespace Prefs = Platform::Prefs;
namespace Security = Game::Utility::Security;
using GameCenter::Store::DeleteKey;
using GameCenter::Store::SaveGame;

const QString OtherId = "0123456789abcdef0123456789abcdef";

class Profile : public SandboxTest {
protected:
    Profile()
    {
        // Each upload is decrypted as it arrives, so `Uploads` can be compared directly with
        // `File()`. The callback holds this fixture's address, and the next fixture replaces it.
        GameProfile::WriteCallback = [this](const QString& text, bool) { Uploads.append(Decrypt(text)); };
    }

    /// Without the store's edition, which `Edition` gives.
    static QString Decrypt(const QString& text)
    {
        // A failed decryption becomes empty text, which does not parse, so a missing or foreign
        // file ends as "unreadable" and not as a crash.
        const auto json = ParseJson(Security::DecryptData(GameProfile::ClientID(), text).value_or(""));
        if (!json || !json->is_object())
            return "unreadable";
        Json entries = *json;
        // The edition changes with commits. Taking it out lets the tests compare the whole
        // remaining text, in which entries keep the order of their insertion.
        entries.erase("ProfileEdition");
        return DumpJson(entries);
    }
    // Gives 0 for a readable file without an edition and -1 for one that cannot be decrypted or
    // parsed.
    int Edition() const
    {
        const auto json = ParseJson(Security::DecryptData(GameProfile::ClientID(), ReadFile()).value_or(""));
        return json ? json->value("ProfileEdition", 0) : -1;
    }

    QString Path() const { return Folder.filePath("database.bytes"); }
    QString ReadFile() const { return Platform::ReadFile(Path(), 64 << 20).value_or(""); }
    QString File() const { return Decrypt(ReadFile()); }

    // The key is a parameter so that a test can also write a file that this player's id does not
    // open.
    void PutFile(const QString& key, const QString& json) const
    {
        Platform::ReplaceFile(Path(), Security::EncryptData(key, json)->toLatin1());
    }

    void Load() { Await(GameProfile::Init(Game::Store::ProfileKeystore::Load().DefaultKeys)); }
    // The blob is encrypted under the same id that is passed along with it, as `ReloadProfile`
    // needs both to match. The result tells whether the blob was accepted.
    bool Restore(const QString& json)
    {
        return Await(GameProfile::ReloadProfile(OtherId, *Security::EncryptData(OtherId, json)));
    }

    // Tasks are cancelled first, so no delayed write can run later and hide a missing flush. Then
    // running workers finish, and what is still unsaved must be written by the handlers of
    // `Closing` before this returns.
    static void Quit()
    {
        Platform::CancelAllTasks();
        Platform::FinishWorkers();
        emit Platform::AppEvents::Instance() -> Closing();
    }

    QStringList Uploads;
};

TEST_F(Profile, WritesABurstOnceAfterItsLastDelay)
{
    Load();
    // The balance starts at 50, so 20 is left. The store has the new value at once, while the
    // profile waits for the burst to end.
    GameCenter::Coins -= 30;
    SaveGame("Name", "مهتاب");
    Gateway::WriteValue("Whole", 1.0F);
    // The last argument keeps this key out of the profile, which is why the expected file has no
    // `Private`.
    Gateway::WriteValue("Private", 5, false);
    EXPECT_EQ(Prefs::GetInt("Coins"), 20);

    // The waits add up to 850, 1150 and 1300 ms. At the first the profile in memory has nothing,
    // at the second it has the entries but no file exists, and at the third the file is written.
    // Changing a delay in the profile means changing these steps too.
    Wait(850ms);
    EXPECT_FALSE(GameProfile::Exist("Coins"));
    Wait(300ms);
    EXPECT_TRUE(GameProfile::Exist("Name"));
    EXPECT_FALSE(QFile::exists(Path()));
    Wait(150ms);
    EXPECT_EQ(File(), R"({"Coins":20,"Name":"مهتاب","Whole":1.0})");
    // Four changes lead to a single upload, with the same content as the file.
    EXPECT_EQ(Uploads, QStringList{File()});
}

TEST_F(Profile, TheLastCallForAKeyWins)
{
    Load();
    SaveGame("Coins", 1);
    SaveGame("Gone", 1);
    // Both orders are covered: a delete after a save leaves no entry, and a save after a delete
    // brings the key back with its last value.
    DeleteKey("Gone");
    DeleteKey("Coins");
    SaveGame("Coins", 2);
    Wait(3s);
    EXPECT_EQ(File(), R"({"Coins":2})");
}

TEST_F(Profile, HoldsChangesUntilTheFileIsRead)
{
    PutFile(GameProfile::ClientID(), R"({"Coins":70,"Old":1})");
    Prefs::Set("ProfileReload", QString("Active"));
    SaveGame("Early", 1);
    DeleteKey("Old");
    // Before the load the file's content is unknown, so even 5 s must not write: a file made from
    // the early changes alone would lose the 70 coins.
    Wait(5s);
    EXPECT_EQ(File(), R"({"Coins":70,"Old":1})");

    Load();
    // The held changes are applied right after the load, without the longer delay of an ordinary
    // save: `Early` is added and `Old` is removed.
    Wait(200ms);
    EXPECT_EQ(File(), R"({"Coins":70,"Early":1})");
    EXPECT_FALSE(Prefs::HasKey("Coins")) << "a later start deploys nothing";
}

TEST_F(Profile, RebuildsADamagedFileFromTheStore)
{
    // Makes the client id exist before the damaged file does. Without an id the file would be set
    // aside, which is another case.
    GameProfile::ClientID();
    Platform::ReplaceFile(Path(), "<html>");
    Prefs::Set("Coins", 900);
    Prefs::Set("GameCloudSuccess", QString("Yes"));
    Load();
    SaveGame("Rings", 3);
    Wait(2s);
    // The coins come from the store, although no `ProfileKeys` names them, and the later save
    // joins them. `GameCloudSuccess` is in the store too but does not belong in the profile.
    EXPECT_EQ(File(), R"({"Coins":900,"Rings":3})");
}

TEST_F(Profile, CatchesUpWithWhatAKillLeftInTheStore)
{
    PutFile(GameProfile::ClientID(), R"({"Coins":70,"Gone":1,"Kept":1})");
    Prefs::Set("ProfileReload", QString("Active"));
    // These keys changed in the store after the file was last written. `Coins` takes the store's
    // 20, `Gone` has no row and so leaves the file, and `Stars_140312` is added. `Kept` has no row
    // either, but it is not named here and therefore stays.
    Prefs::Set("ProfileKeys", QString(R"(["Coins","Gone","Stars_140312"])"));
    Prefs::Set("Coins", 20);
    Prefs::Set("Stars_140312", 3);
    Load();
    Wait(200ms);
    EXPECT_EQ(File(), R"({"Coins":20,"Kept":1,"Stars_140312":3})");
    EXPECT_EQ(Uploads, QStringList{File()});
}

/// As the game writes them: a claimed daily bonus, a wheel that rests, a bank of 825 coins, a ladder, a purchase, a
/// word guess and a board.
constexpr auto Bonus = R"("{\"Start\":\"2025/03/03 14:00:00\",\"Check\":\"2025/03/04 14:37:10\",\"Day\":2}")";
// This and the constants below are JSON strings whose content is itself the text of a record,
// hence the escaped quotes. Such a literal can be put into the profile's JSON as a value, and
// `Json::parse` turns it into the plain string that the store holds.
constexpr auto Wheel = R"("{\"Number\":3,\"GlodDate\":\"2025/03/03 22:37:10\",\"Normals\":3,\"Golds\":1}")";
constexpr auto Bank =
    R"("{\"Active\":true,\"CurrentCoins\":825,\"BeginTime\":\"\",\"Time\":\"2025/03/05 14:37:10\",\"Double\":\"\"}")";
constexpr auto Ladder = R"("{\"Date\":\"\",\"Elapsed\":4,\"Reward\":0}")";
constexpr auto History =
    R"("{\"LastProduct\":\"p_12\",\"Number\":1,\"LastPrice\":9900,\"Price\":9900,\"Payments\":{}}")";
constexpr auto Guess =
    R"("{\"Level\":3,\"WinUpdate\":0,\"NextDay\":0,\"BeginGame\":\"\",\"IsVictory\":false,\"IsLost\":false,)"
    R"(\"IsClosed\":false,\"Gift\":false,\"VictoryTime\":0,\"Completed\":2,\"Victory\":0,\"Lost\":0,\"Reply\":\"\",)"
    R"(\"Name\":\"\",\"FriendsCode\":\"\",\"BestStreak\":0,\"Columns\":[0,0,1,1,0,0]}")";
constexpr auto Board = R"("{\"ID\":123456,\"Level\":3,\"Keys\":\"\",\"Rows\":[{\"Word\":\"--ا\",\"Coin\":false,)"
                       R"(\"Erase\":false}],\"FilledKeys\":\"\",\"Box\":-1}")";

/// A row of the store damaged while the game was closed, beside the profile's copy of the key.
struct DamagedRow {
    const char* Name;
    const char* Key;
    /// The profile's value as JSON, or nothing.
    const char* Kept;
    /// The store's: null deletes the row.
    Json Stored;
    /// What both hold after the start: the profile's value, the store's, or (for a key that the game deletes) none.
    Json After;
};

// `PrintToStringParamName` makes the test's name from this output, so each `Name` must be unique
// and consist of letters, digits and underscores.
void PrintTo(const DamagedRow& row, std::ostream* out)
{
    *out << row.Name;
}

// Raw records under `Stored` are not parsed: they stay strings, as the store would hold them. In
// `CoinsBelowNought` the store has -5 and the profile 1321, so both end at 1321. Without a copy in
// the profile, as in `CoinsAsTextBesideNoCopy`, the store keeps its "abc" but the file must not
// take it. A deleted row comes back for coins, records and purchases, whereas a deleted board or
// offer count also leaves the profile.
const DamagedRow DamagedRows[]{
    {"CoinsDeleted", "Coins", "1321", nullptr, 1321},
    {"CoinsAsText", "Coins", "1321", "abc", 1321},
    {"CoinsBelowNought", "Coins", "1321", -5, 1321},
    {"CoinsAsTextBesideNoCopy", "Coins", nullptr, "abc", "abc"},
    {"RecordDeleted", "LevelData", R"("7,2,1,7,2,1,8")", nullptr, "7,2,1,7,2,1,8"},
    {"RecordAsANumber", "LevelData", R"("7,2,1,7,2,1,8")", 7, "7,2,1,7,2,1,8"},
    {"PurchasesDeleted", "GrantedPurchases", R"("0123456789abcdef01234567")", nullptr, "0123456789abcdef01234567"},
    {"PurchasesAsANumber", "GrantedPurchases", R"("0123456789abcdef01234567")", 7, "0123456789abcdef01234567"},
    {"FlagOutOfRange", "GAME_VIBRATE", "0", 5, 0},
    {"DateOfNoDate", "VideoFreeHintLevel", R"("2025/03/03 15:07:10")", "soon", "2025/03/03 15:07:10"},
    // The board of a level that was left, deleted just before a kill: the profile follows.
    {"DeletedBoard", "GameLevel", Board, nullptr, nullptr},
    {"BoardAsANumber", "GameLevel", Board, 3, Json::parse(Board)},
    {"DeletedOfferCount", "GAME_OFFER_PAYS_Friday", "2", nullptr, nullptr},
    // Records of the right members and the wrong types, each beside the sound copy that the game wrote.
    {"BonusOfOtherTypes", "GameDailyBouns", Bonus, R"({"Start":1,"Check":5,"Day":"x"})", Json::parse(Bonus)},
    {"BonusWithoutItsCheck", "GameDailyBouns", Bonus, R"({"Check":null,"Day":2})", Json::parse(Bonus)},
    {"BonusAsAList", "GameDailyBouns", Bonus, "[]", Json::parse(Bonus)},
    {"WheelOfOtherTypes", "Spinner", Wheel, R"({"Number":"3","GlodDate":5,"Normals":"4","Golds":0})",
     Json::parse(Wheel)},
    {"WheelRestingUntilNoDate", "Spinner", Wheel, R"({"GlodDate":"soon"})", Json::parse(Wheel)},
    {"LadderOfOtherTypes", "GameWinner", Ladder, R"({"Date":"","Elapsed":"4","Reward":0})", Json::parse(Ladder)},
    {"BankOfOtherTypes", "PiggyBank", Bank, R"({"Active":1,"CurrentCoins":"125"})", Json::parse(Bank)},
    {"HistoryWithTotalsInAList", "VerifyProducts", History,
     R"({"LastProduct":"p_12","Number":1,"LastPrice":9900,"Price":9900,"Payments":[]})", Json::parse(History)},
    {"WordGuessOfOtherTypes", "DailyPasswordLevel7", Guess, R"({"Level":"3"})", Json::parse(Guess)},
    {"FriendGamesOfOtherTypes", "DailyPasswordFriends", Guess, R"({"Completed":true})", Json::parse(Guess)},
    {"BoardOfOtherTypes", "DailyPassword7", Board, R"({"Level":3,"Rows":{}})", Json::parse(Board)},
    {"CalendarBoardOfOtherTypes", "DailyGameLevel", Board, R"({"Level":3,"Rows":{}})", Json::parse(Board)},
    {"GiftExtrasOfOtherTypes", "GiftExtrasOwed", R"("{\"Code\":\"GOLDSPIN\",\"Level\":0,\"Product\":13}")",
     R"({"Code":"GOLDSPIN","Level":"0","Product":13})", R"({"Code":"GOLDSPIN","Level":0,"Product":13})"},
    {"GiftExtrasOfNothing", "GiftExtrasOwed", R"("{\"Code\":\"LEVEL30\",\"Level\":30,\"Product\":0}")",
     R"({"Code":"LEVEL30","Level":0,"Product":0})", R"({"Code":"LEVEL30","Level":30,"Product":0})"},
    {"OwedSpinsBelowNought", "GoldSpinsOwed", "1", -1, 1},
    // Records with a member missing, null, not whole or out of its range, which would grant or take goods.
    {"WheelOfNoMembers", "Spinner", Wheel, "{}", Json::parse(Wheel)},
    {"WheelWithoutItsRest", "Spinner", Wheel, R"({"Number":2,"Normals":3,"Golds":0})", Json::parse(Wheel)},
    {"WheelRestingUntilNull", "Spinner", Wheel, R"({"Number":2,"GlodDate":null,"Normals":3,"Golds":0})",
     Json::parse(Wheel)},
    {"WheelSpunBelowNought", "Spinner", Wheel, R"({"Number":3,"GlodDate":"","Normals":-1,"Golds":1})",
     Json::parse(Wheel)},
    {"BankOfNoMembers", "PiggyBank", Bank, "{}", Json::parse(Bank)},
    {"BankEndingAtNull", "PiggyBank", Bank,
     R"({"Active":true,"CurrentCoins":825,"BeginTime":"","Time":null,"Double":""})", Json::parse(Bank)},
    {"BankWithoutItsCoins", "PiggyBank", Bank,
     R"({"Active":true,"BeginTime":"","Time":"2025/03/05 14:37:10","Double":""})", Json::parse(Bank)},
    {"BankBelowNought", "PiggyBank", Bank,
     R"({"Active":true,"CurrentCoins":-825,"BeginTime":"","Time":"2025/03/05 14:37:10","Double":""})",
     Json::parse(Bank)},
    {"BonusWithoutItsDay", "GameDailyBouns", Bonus,
     R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10"})", Json::parse(Bonus)},
    {"BonusOfANullDay", "GameDailyBouns", Bonus,
     R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10","Day":null})", Json::parse(Bonus)},
    {"BonusOfAFractionOfADay", "GameDailyBouns", Bonus,
     R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10","Day":2.5})", Json::parse(Bonus)},
    {"BonusOfDayNought", "GameDailyBouns", Bonus,
     R"({"Start":"2025/03/03 14:00:00","Check":"2025/03/04 14:37:10","Day":0})", Json::parse(Bonus)},
    {"LadderWithTheChestOfAStageNotReached", "GameWinner", Ladder, R"({"Date":"","Elapsed":4,"Reward":5})",
     Json::parse(Ladder)},
    {"HistoryWithoutItsPrice", "VerifyProducts", History,
     R"({"LastProduct":"p_12","Number":1,"LastPrice":9900,"Payments":{}})", Json::parse(History)},
    {"HistoryBelowNought", "VerifyProducts", History,
     R"({"LastProduct":"p_12","Number":1,"LastPrice":9900,"Price":-9900,"Payments":{}})", Json::parse(History)},
    {"WordGuessWithAFractionOfAWin", "DailyPasswordLevel7", Guess,
     R"({"Level":3,"WinUpdate":0,"NextDay":0,"BeginGame":"","IsVictory":false,"IsLost":false,"IsClosed":false,)"
     R"("Gift":false,"VictoryTime":0,"Completed":2,"Victory":0,"Lost":0,"Reply":"","Name":"","FriendsCode":"",)"
     R"("BestStreak":0,"Columns":[0,0,1.5,1,0,0]})",
     Json::parse(Guess)},
    {"BoardWithARowWithoutItsWord", "DailyPassword7", Board,
     R"({"ID":123456,"Level":3,"Keys":"","Rows":[{"Coin":false,"Erase":false}],"FilledKeys":"","Box":-1})",
     Json::parse(Board)},
};

class DamagedRowAtStart : public Profile, public testing::WithParamInterface<DamagedRow> {};

TEST_P(DamagedRowAtStart, NeitherPassesIntoTheProfileNorStaysWhereTheProfileIsSound)
{
    Wiring::GuardRecords();
    const DamagedRow& row = GetParam();
    const QString key = row.Key;
    // The leading comma joins the entry to `Rings`: for coins the file is
    // {"Rings":4,"Coins":1321}, and without a copy just {"Rings":4}.
    const QString kept = row.Kept ? QString(R"(,"%1":%2)").arg(key, row.Kept) : QString();
    PutFile(GameProfile::ClientID(), R"({"Rings":4)" + kept + "}");
    Prefs::Set("ProfileReload", QString("Active"));
    // Naming the damaged key makes the load compare it with the store. This is the path by which a
    // bad value could reach the file.
    Prefs::Set("ProfileKeys", QString(R"(["Rings","%1"])").arg(key));
    Prefs::Set("Rings", 4);
    // A null `Stored` fits neither branch, so the row is simply never written and counts as
    // deleted.
    if (row.Stored.is_string())
        Prefs::Set(key, row.Stored.get<QString>());
    else if (row.Stored.is_number())
        Prefs::Set(key, row.Stored.get<int>());

    // As a start does: the store is mended before anything reads it, and the profile catches up with it.
    GameProfile::MendStore();
    Load();
    Wait(3s);
    const Json after = row.After.is_null() ? Json() : row.After;
    const Json file = ParseJson(File()).value_or(Json());
    // An absent key reads as null, so one comparison covers both a value and its absence. A row
    // without a copy expects null here even though the store still holds a value.
    EXPECT_EQ(file.value(key.toStdString(), Json()), row.Kept ? after : Json());
    // The held type is kept in the conversion, so the text "1321" would not pass for the number
    // 1321.
    const auto stored = Prefs::Get(key);
    EXPECT_EQ(stored ? std::visit([](const auto& held) { return Json(held); }, *stored) : Json(), after);
}

INSTANTIATE_TEST_SUITE_P(Profile, DamagedRowAtStart, testing::ValuesIn(DamagedRows),
                         testing::PrintToStringParamName());

// Editions run from 1 to 2147483647 and then start at 1 again. 0 is not part of the cycle.
constexpr int LastEdition = std::numeric_limits<int>::max();

/// A profile file beside a store whose last commits may not have landed, and which copy the start takes.
struct Editions {
    const char* Name;
    /// The file's edition less the store's, counted on from 1 past the last; none for a file of an older version.
    std::optional<int> Ahead;
    // True if the profile's values replace the store's, false if the store's named keys go into
    // the profile.
    bool IsProfileTaken;
    /// The store's edition, where it is not the one that its first commit counts.
    int StoredAt = 0;
};

void PrintTo(const Editions& row, std::ostream* out)
{
    *out << row.Name;
}

// The rows at the end of the count show that newer does not mean greater. With the store at
// 2147483647, a file one ahead has edition 1 and wins; with the store at 1, a file one behind has
// 2147483647 and loses.
const Editions EditionRows[]{
    {"ProfileNewer", 1, true},
    {"Equal", 0, false},
    {"StoreNewer", -1, false, 5},
    {"ProfileOfNoEdition", std::nullopt, false},
    {"ProfileNewerPastTheLast", 1, true, LastEdition},
    {"ProfileNewerAtTheLast", 1, true, LastEdition - 1},
    {"StoreNewerPastTheLast", -1, false, 1},
    {"EqualAtTheLast", 0, false, LastEdition},
};

class EditionsAtStart : public Profile, public testing::WithParamInterface<Editions> {};

TEST_P(EditionsAtStart, TakeTheNewerCopyWhole)
{
    const Editions& row = GetParam();
    const QString id = GameProfile::ClientID();
    Prefs::Set("ProfileReload", QString("Active"));
    Prefs::Set("ProfileKeys", QString(R"(["Coins","Rings","Gone"])"));
    Prefs::Set("Coins", 20);
    Prefs::Set("Rings", 4);
    Prefs::Set("Gone", 1);
    // Creates the database with its rows and first edition, which the second connection below
    // needs to find.
    ASSERT_TRUE(Prefs::Commit());
    if (row.StoredAt > 0) {
        // The store's edition is SQLite's `user_version`. The store is closed while another
        // connection sets it, and opening it again makes it read the new number.
        Prefs::Close();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(Folder.filePath("prefs.sqlite")), &other), SQLITE_OK);
        const std::string set = "PRAGMA user_version = " + std::to_string(row.StoredAt);
        EXPECT_EQ(sqlite3_exec(other, set.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        Prefs::Open(Folder.filePath("prefs.sqlite"));
    }
    const int stored = Prefs::StoredEdition();
    ASSERT_GT(stored, 0);
    // Steps around the cycle of 1 to `LastEdition`. For 2147483647 and 1 ahead, the remainder is 0
    // and the result 1; for 1 and 1 behind, the remainder is 2147483646 and the result 2147483647.
    // Adding `LastEdition` keeps the dividend from going below zero, and `qint64` keeps the sum
    // from overflowing an int.
    const int kept = static_cast<int>((stored - 1 + row.Ahead.value_or(0) + qint64(LastEdition)) % LastEdition + 1);
    const QString edition = row.Ahead ? QString(R"(,"ProfileEdition":%1)").arg(kept) : QString();
    // The profile's damaged value gives way to the store's sound one even where the profile is taken.
    PutFile(id, R"({"Coins":70,"Rings":"abc","Kept":2)" + edition + "}");

    GameProfile::MendStore();
    Load();
    Wait(3s);
    EXPECT_EQ(Prefs::Get("Coins"), Prefs::Value(row.IsProfileTaken ? 70 : 20));
    EXPECT_EQ(Prefs::Get("Rings"), Prefs::Value(4));
    // Taking the profile whole also means removing what it lacks: `Gone` is named in `ProfileKeys`
    // and has a row, yet it goes. If the store wins, `Gone` is added to the file instead.
    EXPECT_EQ(Prefs::HasKey("Gone"), !row.IsProfileTaken);
    EXPECT_EQ(Prefs::HasKey("Kept"), row.IsProfileTaken);
    // `Kept` stays in the file in both cases, because `ProfileKeys` does not name it. It reaches
    // the store only if the profile is taken.
    EXPECT_EQ(File(), row.IsProfileTaken ? R"({"Coins":70,"Rings":4,"Kept":2})"
                                         : R"({"Coins":20,"Rings":4,"Kept":2,"Gone":1})");
    // The next commit is newer than either copy was, and the file follows the store.
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_TRUE(Prefs::IsLater(Prefs::StoredEdition(), stored));
    if (row.Ahead)
        EXPECT_TRUE(Prefs::IsLater(Prefs::StoredEdition(), kept));
    // The file carries the number of the commit that it matches. The next start relies on this to
    // tell which copy is newer.
    EXPECT_EQ(Edition(), Prefs::StoredEdition());
}

INSTANTIATE_TEST_SUITE_P(Profile, EditionsAtStart, testing::ValuesIn(EditionRows),
                         testing::PrintToStringParamName());

TEST_F(Profile, RewritesAFileThatTheStoresCountLeftFarBehind)
{
    // The count goes on from 1 past its end, so a file left half of it behind would pass for newer.
    for (const int behind : {5, LastEdition / 4 + 5}) {
        SCOPED_TRACE(behind);
        Prefs::Set("ProfileReload", QString("Active"));
        Prefs::Set("ProfileKeys", QString(R"(["Coins"])"));
        Prefs::Set("Coins", 20);
        ASSERT_TRUE(Prefs::Commit());
        Prefs::Close();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(Folder.filePath("prefs.sqlite")), &other), SQLITE_OK);
        // The file is at edition 10, so the store is put at 15 in the first pass and at 536870926
        // in the second.
        const std::string set = "PRAGMA user_version = " + std::to_string(behind + 10);
        EXPECT_EQ(sqlite3_exec(other, set.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        Prefs::Open(Folder.filePath("prefs.sqlite"));
        PutFile(GameProfile::ClientID(), R"({"Coins":20,"ProfileEdition":10})");

        GameProfile::MendStore();
        Load();
        Wait(3s);
        EXPECT_EQ(Prefs::Get("Coins"), Prefs::Value(20));
        // Both copies agree on the coins, so the content is the same whether or not the file was
        // rewritten. Only its edition tells.
        EXPECT_EQ(File(), R"({"Coins":20})");
        // Five behind is harmless and the file is left alone, still at 10. In the second pass it
        // must be rewritten with an edition later than the one set above.
        if (behind == 5)
            EXPECT_EQ(Edition(), 10) << "nothing to catch up with";
        else
            EXPECT_TRUE(Prefs::IsLater(Edition(), behind + 10));
    }
}

// Catches a key that is added to the default keys without a rule by which its values are judged.
TEST_F(Profile, HasARuleForEveryKeyThatANewProfileTakesOver)
{
    for (const auto& [key, type] : Game::Store::ProfileKeystore::Load().DefaultKeys)
        EXPECT_TRUE(Game::Store::KeyRules::IsListed(key)) << key.toStdString();
}

/// Each value as the game's own writer makes it, with the extremes that it can reach.
TEST_F(Profile, TakesAsSoundEveryValueThatTheGameWrites)
{
    Wiring::GuardRecords();
    // Adding through the game's own code fills `GrantedPurchases` in the store. The table below
    // reads the row back, with two entries so that a list is covered as well as a single token.
    Game::Payment::GrantedPurchases::Add("first purchase token");
    Game::Payment::GrantedPurchases::Add("second purchase token");
    LevelStore campaign("LevelData", {"6", "8"});
    // Taken before `Parse` and `Advance` change the object, so that the table has both an
    // untouched and an advanced campaign.
    const QString firstLevel = campaign.Format();
    campaign.Parse("14,2,8,14,2,8");
    campaign.Advance();
    const DateTime moment(2025, 3, 3, 15, 7, 10);
    // 10'000 * 366 gives 3,660,000 days, more than the 3,652,425 in ten thousand calendar years.
    // It serves as the far extreme for the stored dates.
    const DateTime last = DateTime() + 10'000 * 366 * 24h;
    Spinners resting;
    resting.Count(Spinners::SpinnerType::Normal, true, moment);
    using NewGame::DailyGame::DailyGame::StarRecord;
    StarRecord stars = StarRecord::Parse({}, 31);
    stars.SetEntry(4, NewGame::DailyGame::DailyGame::DayEntry::Solved);

    // A key appears more than once where its value has several valid shapes, such as a default
    // record and one in use. A rule that is made stricter must still accept them all, or a start
    // would treat a sound value as damaged.
    const std::vector<std::pair<QString, Prefs::Value>> written{
        {"Coins", 0},
        {"Coins", std::numeric_limits<int>::max()},
        {"H_Letter", 0},
        {"Word_Count", 3},
        {"KeyBar", 0},
        {"GAME_OFFER_PAYS_Friday", 1},
        // A copy of the lifetime video count, which is taken as it is stored.
        {"VideoAdsCounterNew", -3},
        {"Rating", -50},
        {"AntiqueStore_3", -1},
        {"story_tar", -1},
        {"DailyGameTips", -10},
        {"MenuTurorial", 0},
        {"DoubleCoinsMenu", 6000},
        {"InstagramCoins", 11},
        {"DateOffer_Nowruz", PersianDate(moment).ToNumber()},
        {"GAME_OFFER_Nowruz_RE", 0},
        {"Music2", 0},
        {"LimitPackage_p_12", 1},
        {"VideoFreeHintLevel", moment.ToString()},
        {"VideoCoinsFree", DateTime().ToString()},
        {"GameVideoAdsLimit", last.ToString()},
        {"NewVideoDays", moment.ToString("yyyy/MM/dd")},
        {"WeeklyChallenge", last.ToString("yyyy/MM/dd")},
        {"GameRegister", PersianDate(moment).ToString()},
        {"UpdateBonus", QString()},
        {"DailyGame", QString::number(PersianDate(moment).MonthKey())},
        {"DailyStars_140312", stars.ToText()},
        {"DialogServer", QString("1403-12-13")},
        {"LevelData", firstLevel},
        {"LevelData", campaign.Format()},
        {"GrantedPurchases", *Prefs::Get("GrantedPurchases")},
        {"Spinner", ToJson(Spinners())},
        {"GameWinner", ToJson(Game::MyGame::WinnerStore())},
        {"GameWinner", ToJson(Game::MyGame::WinnerStore{.Elapsed = 4, .Reward = 1})},
        {"GameWinner", ToJson(Game::MyGame::WinnerStore{.Elapsed = 177, .Reward = 22})},
        // An older record, without the hour of the first use.
        {"GameDailyBouns", QString(R"({"Check":"2025/03/04 15:07:10","Day":2})")},
        {"GameDailyBouns", ToJson(BonusRules::Claimed({}, moment))},
        {"GameDailyBouns", ToJson(BonusRules::Claimed({.Day = 30}, last))},
        {"Spinner", ToJson(resting)},
        {"PiggyBank",
         ToJson(Game::Payment::PiggyPayment{
             .Active = true, .CurrentCoins = 125, .Time = moment.ToString(), .Double = moment.ToString()})},
        {"DailyPasswordFriends", ToJson(NewGame::DailyGame::Password::PasswordStore())},
        {"GameLevel", ToJson(ContentStore{.Level = 3, .Rows = {{.Word = "--ا"}}})},
        {"PiggyBank", ToJson(Game::Payment::PiggyPayment())},
        {"VerifyProducts", ToJson(Game::Payment::VerifyProducts())},
        {"DailyPasswordLevel7", ToJson(NewGame::DailyGame::Password::PasswordStore())},
        {"DailyPassword7", ToJson(ContentStore())},
    };
    for (const auto& [key, value] : written) {
        // Needed only for the failure message: it turns whichever type the value holds into text.
        const QString text = std::visit([](const auto& held) { return QVariant(held).toString(); }, value);
        EXPECT_TRUE(Game::Store::KeyRules::IsListed(key)) << key.toStdString();
        EXPECT_TRUE(Game::Store::KeyRules::Of(key).IsSound(value))
            << key.toStdString() << " " << text.toStdString();
    }
}

TEST_F(Profile, DeploysNoValueThatBreaksItsRule)
{
    Load();
    SaveGame("Coins", 1321);
    // A restore succeeds even if some of its values break their rules. Those values are dropped
    // one by one and the rest is deployed.
    ASSERT_TRUE(Restore(R"({"Coins":"abc","Rings":4,"GAME_VIBRATE":5})"));

    EXPECT_EQ(Prefs::Get("Coins"), Prefs::Value(1321));
    EXPECT_EQ(Prefs::Get("Rings"), Prefs::Value(4));
    EXPECT_FALSE(Prefs::HasKey("GAME_VIBRATE"));
    Wait(3s);
    // The refused coins give way to the store's 1321 in the file as well. `GAME_VIBRATE` had no
    // earlier value to fall back on, so it is in neither copy.
    EXPECT_EQ(File(), R"({"Coins":1321,"Rings":4})");
}

TEST_F(Profile, TakesNoPipeOrFolderForACopyOfAPlayer)
{
    // Opening a pipe to read blocks until a writer comes, so a check that opened this path like a
    // plain file could hang the start.
    ASSERT_EQ(mkfifo(qPrintable(Folder.filePath("client-id")), 0600), 0);
    ASSERT_TRUE(QDir(Folder.path()).mkdir("database.bytes"));
    EXPECT_TRUE(Prefs::WasMissing());
    // The store was missing, and both names that would point to an earlier player exist, but
    // neither is a regular file. The start must count as a new player's and not as a lost store.
    EXPECT_FALSE(GameProfile::IsStoreLost());
}

TEST_F(Profile, SetsAsideAFileWhoseClientIdIsGone)
{
    PutFile(OtherId, R"({"Coins":70})");
    // Read before the load, so that the file set aside can be compared with it byte for byte.
    const auto unread = Platform::ReadFile(Path(), 64 << 20);
    Load();
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_EQ(Platform::ReadFile(Path() + ".damaged", 64 << 20), unread);
    // A new id of 32 hexadecimal digits replaces the missing one, and the player is marked as
    // deployed although the old file could not be read.
    EXPECT_THAT(Prefs::GetString("GameClinetId").toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Prefs::GetString("ProfileReload"), "Active");
}

TEST_F(Profile, RepeatsAWriteRequestedDuringAnother)
{
    Load();
    SaveGame("A", 1);
    SaveGame("B", 2);
    GameProfile::WriteMainCheckPoint();
    // Comes while the write of A and B may still be running. The change must not be lost with that
    // write, so another has to follow it.
    DeleteKey("A");
    // Far shorter than the delay of an ordinary save, which takes more than 850 ms to reach even
    // the profile in memory.
    Wait(200ms);
    EXPECT_EQ(File(), R"({"B":2})");
}

TEST_F(Profile, FlushesOnPauseAndOnQuit)
{
    Load();
    SaveGame("A", 1);
    Platform::AppEvents::Instance()->SetPaused(true);
    // The pause hands the write to a worker. Waiting for the worker, and not for a time, shows
    // that the pause itself started the write.
    Platform::FinishWorkers();
    EXPECT_EQ(File(), R"({"A":1})");

    SaveGame("B", 2);
    Quit();
    EXPECT_EQ(File(), R"({"A":1,"B":2})");
}

TEST_F(Profile, WaitsForNoBatchWhileTheStoreRefusesItsCommits)
{
    Load();
    // Lets the work that the load started come to an end before the store is locked.
    Wait(1s);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(Folder.filePath("prefs.sqlite")), &other), SQLITE_OK);
    // Closing the connection rolls back its open transaction and so frees the lock, even if an
    // assertion leaves the test early.
    const auto letGo = qScopeGuard([other] { sqlite3_close(other); });
    // Takes SQLite's write lock at once and holds it, so the store's own commits fail for the rest
    // of the test.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // A kill now would find the coins in neither copy, were the profile to wait for its batch.
    SaveGame("Coins", 2321);
    Wait(200ms);
    Platform::FinishWorkers();
    EXPECT_EQ(File(), R"({"Coins":2321})");
}

TEST_F(Profile, AQuitBeforeTheLoadAddsToTheFile)
{
    PutFile(GameProfile::ClientID(), R"({"Coins":70})");
    SaveGame("Early", 1);
    Quit();
    // The quit has to read the file first and add to it. Writing only the pending change would
    // drop the 70 coins.
    EXPECT_EQ(File(), R"({"Coins":70,"Early":1})");
}

TEST_F(Profile, ARestoreReplacesTheProfileAndKeepsTypes)
{
    Load();
    SaveGame("Coins", 1);
    SaveGame("Local", 1);
    // One value for each type that must survive: a whole number, a text that looks like a number,
    // and a fraction. 5000000000 is above the int limit of 2147483647.
    ASSERT_TRUE(Restore(R"({"Coins":500,"Text":"7","Real":0.1,"Wide":5000000000})"));

    EXPECT_EQ(Prefs::Get("Coins"), Prefs::Value(500));
    EXPECT_EQ(Prefs::Get("Text"), Prefs::Value(QString("7")));
    EXPECT_EQ(Prefs::Get("Real"), Prefs::Value(0.1F));
    // A number too wide for the store is not cut down to fit. It gets no row but stays in the
    // file, so the profile loses nothing.
    EXPECT_FALSE(Prefs::HasKey("Wide"));
    // The restore replaces the file's content but does not clear the store: `Local` keeps its row
    // there and is absent from the file.
    EXPECT_TRUE(Prefs::HasKey("Local"));
    Wait(3s);
    EXPECT_EQ(File(), R"({"Coins":500,"Text":"7","Real":0.1,"Wide":5000000000})");
    EXPECT_EQ(Uploads, QStringList{File()});

    Load();
    Wait(1s);
    EXPECT_EQ(Uploads.size(), 1) << "the next load finds nothing to catch up with";
}

TEST_F(Profile, ABadBlobChangesNothing)
{
    Load();
    SaveGame("Coins", 70);
    // In turn: no text, an object without entries, JSON that is not an object, and JSON that
    // breaks off. All four are encrypted correctly, so they must be refused for their content.
    for (const char* json : {"", "{}", "[1]", "{\"Coins\""})
        EXPECT_FALSE(Restore(json)) << json;
    EXPECT_FALSE(Await(GameProfile::ReloadProfile(OtherId, "")));
    // This blob is sound but encrypted under the player's own id, so it cannot be opened with
    // `OtherId`.
    EXPECT_FALSE(Await(GameProfile::ReloadProfile(OtherId, *Await(GameProfile::GetJson()))));
    // Checked before any wait: the profile in memory still has the coins saved above, including
    // the change that is not yet in the file.
    EXPECT_EQ(Decrypt(*Await(GameProfile::GetJson())), R"({"Coins":70})");
    Wait(2s);
    EXPECT_EQ(File(), R"({"Coins":70})");
}

} // namespace
