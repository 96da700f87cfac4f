#include "core/security/security.h"
#include "journeys/endurance/wanderer.h"
#include "platform/data/files.h"

#include <QScopeGuard>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cstring>
#include <fstream>

namespace {

const QString Succeeded = "خرید با موفقیت انجام شد";
const QString DiskFull = "فضای دستگاه پر است و پیشرفت بازی ذخیره\u00A0نمی\u200Cشود. "
                         "کمی جا باز کنید تا دوباره ذخیره\u00A0شود.";
const QString KeptTillItSaves = "خریدتان محفوظ است و به\u200Cمحض اینکه ذخیره ممکن شود";
const QString KeptByTheStore = "خریدتان نزد فروشگاهی که از آن خریدید محفوظ است، "
                               "اما تا وقتی بازی نتواند ذخیره کند، به حسابتان نمی\u200Cرسد.";
constexpr int PurchasedErasers = 3;

/// Takes every byte that is left on the filesystem of `folder`, until the result is dropped.
auto FillTheDisk(const QString& folder)
{
    const std::string filler = (folder + "/filler").toStdString();
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
    return qScopeGuard([filler] { std::remove(filler.c_str()); });
}

/// A player whose data folder is on a 16 MB disk of the test's own, while the server keeps its folder elsewhere.
class SmallDisk : public testing::Test {
protected:
    void SetUp() override
    {
        // A mount namespace of this process's own, which its children share, so that the machine never sees it.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", qPrintable(disk_.path()), "tmpfs", 0, "size=16m") != 0)
            GTEST_SKIP() << "No small filesystem of its own can be mounted here (it takes root): "
                         << std::strerror(errno);
        isMounted_ = true;
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", disk_.path().toLocal8Bit());
        player_.emplace(Player::Options{.ServerFolder = server_.path()});
        qputenv("TMPDIR", temporary);
        ASSERT_TRUE(player_->DataFolder().startsWith(disk_.path()));
    }

    void TearDown() override
    {
        player_.reset();
        if (isMounted_)
            umount2(qPrintable(disk_.path()), MNT_DETACH);
    }

    Player& ThePlayer() { return *player_; }
    auto FillTheDisk() { return ::FillTheDisk(disk_.path()); }
    /// As above, but for this many bytes.
    auto FillTheDiskBut(qint64 bytes)
    {
        auto makeRoom = FillTheDisk();
        QFile filler(disk_.path() + "/filler");
        EXPECT_TRUE(filler.resize(std::max<qint64>(filler.size() - bytes, 0)));
        return makeRoom;
    }

private:
    QTemporaryDir server_;
    QTemporaryDir disk_;
    bool isMounted_ = false;
    std::optional<Player> player_;
};

TEST_F(SmallDisk, APurchaseOnAFullDiskIsNeitherLostNorGivenTwice)
{
    Player& player = ThePlayer();
    Wanderer wanderer(player);

    // One purchase was paid for before the disk filled up, and is yet to be given.
    PutAtLevel(player, 6);
    player.Set("H_Erase", 0);
    player.World("owned", {"p_2"});
    player.Launch();
    SettleMenu(player);
    // What the player is told has succeeded must be in the file already.
    const auto toldIsSaved = [&player] {
        const Platform::PrefsFile::Values saved = ReadStore(player);
        return !player.SeesText(Succeeded) || std::get<int>(saved.at("H_Erase")) >= PurchasedErasers;
    };
    {
        const auto makeRoom = FillTheDisk();
        // The store cannot write the sale down either, so it charges nothing, and says why.
        EXPECT_TRUE(wanderer.Follow({"menu.shop", "shop.buy.2", "sheet.pay"}));
        player.UntilText("فضای دستگاه پر است و خرید انجام نشد. هیچ مبلغی از شما کسر نشد.");
        EXPECT_FALSE(player.SeesText("پشتیبانی"));
        // Still the payment error's window, and its event.
        EXPECT_TRUE(player.SeesText("خطا در پرداخت"));
        EXPECT_EQ(CountEvents(player, "ERRORPAYMENT"), 1);
        EXPECT_TRUE(toldIsSaved());
        wanderer.ReachMenu();
        EXPECT_TRUE(wanderer.Follow(RestorePurchases));
        for (int window = 0; window < 3 && player.Sees("dialog.title"); ++window) {
            EXPECT_TRUE(toldIsSaved());
            player.Tap("dialog.verify");
            player.Wait(1s);
        }
        EXPECT_TRUE(toldIsSaved());
        wanderer.ReachMenu();
    }
    player.Wait(3s);
    wanderer.ReachMenu();
    player.Quit();

    player.Restart();
    player.Launch();
    wanderer.ReachMenu();
    EXPECT_TRUE(wanderer.Follow(RestorePurchases));
    wanderer.ReachMenu();
    EXPECT_EQ(player.Get("H_Erase"), PurchasedErasers);
    EXPECT_EQ(Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20), "[]");
}

TEST_F(SmallDisk, ADiskThatFillsAgainAfterSavingCameBackIsToldAgain)
{
    Player& player = ThePlayer();
    PutAtLevel(player, 12);
    player.Set("GameDailyBouns", "");
    player.Launch();
    SettleMenu(player, "bonus.claim");
    {
        const auto makeRoom = FillTheDisk();
        player.Tap("bonus.claim");
        player.UntilText(DiskFull);
        player.Tap("dialog.verify");
        player.UntilGone("dialog.window");
    }
    player.Wait(1s);
    EXPECT_EQ(std::get<int>(ReadStore(player).at("DailyBonusCounter")), 1);
    SettleMenu(player);

    EnterLevel(player);
    {
        // The first letter is told already; the level is won under the full disk all the same.
        const auto makeRoom = FillTheDisk();
        player.Try("solve");
        player.UntilText(DiskFull);
        player.Tap("dialog.verify");
        player.UntilGone("dialog.window");
        player.Do("solve");
        player.Wait(2s);
    }
    player.Wait(1s);
    player.Quit();
    player.Restart();
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(13)));
}

class NearlyFullDisk : public SmallDisk, public testing::WithParamInterface<int> {};

TEST_P(NearlyFullDisk, ALostStoreThatItsFirstStartCouldNotWriteIsStillLostAtTheNext)
{
    Player& player = ThePlayer();
    StartAtMenu(player, 6);
    player.Do("advance");
    player.Wait(3s);
    // A quit stamps the visit.
    player.Quit();
    player.Restart();
    const QString clientId = player.Get("GameClinetId").get<QString>();
    std::map<std::string, Json> kept;
    for (const char* key : {"RegisterDate", "VisitTime", "GameVisitTime", "Coins", "LevelData"}) {
        kept[key] = player.Get(key);
        ASSERT_FALSE(kept[key].is_null()) << key;
    }
    player.Quit();
    const QString store = player.DataFolder() + "/prefs.sqlite";
    for (const char* companion : {"", "-wal", "-shm"})
        QFile::remove(store + companion);

    {
        const auto makeRoom = FillTheDiskBut(GetParam() * 1024);
        player.Restart();
        player.Launch();
        player.Wait(3s);
        player.Quit();
    }
    player.Restart();
    player.Launch();
    SettleMenu(player);
    const QByteArray text = Platform::ReadFile(player.DataFolder() + "/database.bytes", 64 << 20).value_or("");
    const Json profile =
        ParseJson(Game::Utility::Security::DecryptData(clientId, text).value_or("")).value_or(Json());
    // Every start at the menu stamps its visit anew.
    kept["VisitTime"] = player.Get("VisitTime");
    EXPECT_FALSE(kept["VisitTime"].is_null());
    for (const auto& [key, value] : kept) {
        EXPECT_EQ(player.Get(QString::fromStdString(key)), value) << key;
        EXPECT_EQ(profile.value(key, Json()), value) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(FullDisk, NearlyFullDisk, testing::Values(12, 32),
                         [](const testing::TestParamInfo<int>& free) {
                             return std::to_string(free.param) + "KBFree";
                         });

void EnterGiftCode(Player& player, const QString& code)
{
    player.Tap("menu.gift");
    player.Wait(400ms);
    player.Input("dialog.input", code);
    player.Tap("dialog.verify");
}

/// What room is left on the disk, in KB, and whether more is made in the run or only after the game was quit.
class GiftOnAFullDisk : public SmallDisk, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(GiftOnAFullDisk, SpendsNoCodeOnAGiftThatCannotBeKept)
{
    const auto [free, isFreedInTheRun] = GetParam();
    const QString Unspent = "فضای دستگاه پر است و جایزه ذخیره نمی\u200Cشد؛ برای همین کد هدیه مصرف نشد. "
                            "کمی جا باز کنید و کد را دوباره وارد کنید.";
    Player& player = ThePlayer();
    player.Set("Coins", 100);
    StartAtMenu(player, 5);
    std::optional makeRoom(FillTheDiskBut(free * 1024));
    EnterGiftCode(player, "NOWRUZ");
    // Saving stops when nothing at all is left, and then what became of the code is told. With a little room left,
    // the probe's sync can land where the room for a grant does not.
    if (free == 0) {
        player.UntilText(DiskFull);
        player.Tap("dialog.verify");
    }
    for (int window = 0; window < 3 && !player.SeesText(Unspent); ++window) {
        player.Wait(1s);
        if (player.SeesText(DiskFull))
            player.Tap("dialog.verify");
    }
    player.UntilText(Unspent);
    EXPECT_FALSE(player.Sees("reward.window"));
    EXPECT_THAT(player.Events().Mentioning("request", "gifts.php"), testing::IsEmpty());
    player.Tap("dialog.verify");
    player.UntilGone("dialog.window");
    if (!isFreedInTheRun)
        player.Quit();
    makeRoom.reset();
    if (!isFreedInTheRun) {
        player.Restart();
        player.Launch();
        SettleMenu(player);
    }

    EnterGiftCode(player, "NOWRUZ");
    player.Until("reward.window");
    player.Tap("reward.verify");
    player.UntilGone("reward.window");
    player.Wait(2s);
    EXPECT_EQ(player.Get("Coins"), 600);
    EXPECT_EQ(std::get<int>(ReadStore(player).at("Coins")), 600);
}

INSTANTIATE_TEST_SUITE_P(EachEnding, GiftOnAFullDisk, testing::Combine(testing::Values(0), testing::Bool()),
                         [](const auto& info) {
                             return std::get<1>(info.param) ? "RoomMadeInTheRun" : "QuitWhileFull";
                         });

INSTANTIATE_TEST_SUITE_P(NearlyFull, GiftOnAFullDisk,
                         testing::Combine(testing::Values(8, 32), testing::Values(true)),
                         [](const auto& info) { return std::to_string(std::get<0>(info.param)) + "KBFree"; });

/// Holds the player's store in one write transaction, as another program might, until the result is dropped.
auto HoldTheStore(const Player& player, const char* begin = "BEGIN EXCLUSIVE")
{
    sqlite3* other = nullptr;
    sqlite3_open(qUtf8Printable(player.DataFolder() + "/prefs.sqlite"), &other);
    EXPECT_EQ(sqlite3_exec(other, begin, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    return qScopeGuard([other] { sqlite3_close(other); });
}

/// Lets nobody, not even root, write the player's store until the result is dropped. Files opened before stay
/// writable, so the game must start after it.
auto MakeTheStoreReadOnly(const Player& player)
{
    const QByteArray store = QFile::encodeName(player.DataFolder() + "/prefs.sqlite");
    EXPECT_EQ(mount(store.constData(), store.constData(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    EXPECT_EQ(mount(nullptr, store.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    return qScopeGuard([store] { umount2(store.constData(), MNT_DETACH); });
}

TEST(HeldStore, APurchaseMadeWhileAnotherWaitsForTheStoreIsToldWhereItWaitsToo)
{
    Player player;
    PutAtLevel(player, 6);
    player.Launch();
    SettleMenu(player);
    player.Tap("menu.shop");
    player.Until("shop");
    player.UntilGone("curtain");
    std::optional hold(HoldTheStore(player));
    player.Tap("shop.buy.1");
    player.Tap("sheet.pay");
    player.UntilText("برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز\u00A0نگه\u00A0داشته است");
    player.Tap("dialog.verify");
    for (int purchase = 1; purchase <= 2; ++purchase) {
        SCOPED_TRACE(purchase);
        if (purchase == 2) {
            player.Tap("shop.buy.1");
            player.Tap("sheet.pay");
        }
        player.UntilText(KeptTillItSaves);
        player.Tap("dialog.verify");
        player.UntilGone("dialog.window");
    }
    EXPECT_FALSE(player.Sees("reward.window"));

    hold.reset();
    player.Until("reward.window");
    while (player.Sees("reward.window")) {
        player.Tap("reward.verify");
        player.Wait(2s);
    }
    EXPECT_EQ(player.Get("H_Letter"), 7);
    EXPECT_EQ(player.Get("Coins"), 2050);
    EXPECT_EQ(Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20), "[]");
}

struct Cause {
    const char* Name;
    QString Stopped;
    QString Kept;
    /// Whether the game saves again in the same run once the cause is gone.
    bool IsMendedInTheRun;

    friend void PrintTo(const Cause& cause, std::ostream* out) { *out << cause.Name; }
};

const Cause Causes[] = {
    {"full", DiskFull, KeptTillItSaves, true},
    {"read-only",
     "بازی اجازهٔ نوشتن در پروندهٔ ذخیره را ندارد و پیشرفت بازی ذخیره\u00A0نمی\u200Cشود. "
     "این اجازه را به بازی برگردانید و بازی را دوباره باز کنید.",
     KeptByTheStore, false},
    {"in use",
     "برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز\u00A0نگه\u00A0داشته است و پیشرفت بازی ذخیره\u00A0نمی\u200Cشود. "
     "آن برنامه را ببندید تا دوباره ذخیره\u00A0شود.",
     KeptTillItSaves, true},
};

class RefusedStore : public SmallDisk, public testing::WithParamInterface<Cause> {};

TEST_P(RefusedStore, SaysWhyItCannotSaveAndWhereAPurchaseWaits)
{
    const Cause& cause = GetParam();
    const QString name = cause.Name;
    Player& player = ThePlayer();
    Wanderer wanderer(player);
    PutAtLevel(player, 6);
    player.World("owned", {"p_1"});

    // Dropped, it takes the cause away.
    std::shared_ptr<void> fault;
    const auto hold = [&fault](auto guard) { fault = std::make_shared<decltype(guard)>(std::move(guard)); };
    if (name == "read-only") {
        player.Quit();
        hold(MakeTheStoreReadOnly(player));
        player.Restart();
        player.Launch();
    } else {
        player.Launch();
        SettleMenu(player);
        player.Tap("menu.shop");
        player.Until("shop");
        player.UntilGone("curtain");
        if (name == "full")
            hold(FillTheDisk());
        else
            hold(HoldTheStore(player));
        while (!player.CanTap("shop.restore")) {
            player.Do("drag 270 900 270 200");
            player.Wait(1s);
        }
        player.Tap("shop.restore");
    }
    player.UntilText(cause.Stopped);
    player.Tap("dialog.verify");
    if (name == "read-only")
        EXPECT_TRUE(wanderer.Follow(RestorePurchases));
    player.UntilText(cause.Kept);
    player.Tap("dialog.verify");
    player.UntilGone("dialog.window");
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("reward.window"));

    fault.reset();
    if (cause.IsMendedInTheRun) {
        player.Until("reward.window");
        player.Tap("reward.verify");
        player.Wait(2s);
    } else {
        // The goods are in the profile, which is newer than the store that refused them, and the restore only takes
        // the purchase back from the store.
        player.Quit();
        player.Restart();
        player.Launch();
        wanderer.ReachMenu();
        EXPECT_EQ(player.Get("H_Letter"), 4);
        EXPECT_TRUE(wanderer.Follow(RestorePurchases));
        wanderer.ReachMenu();
    }
    EXPECT_EQ(player.Get("H_Letter"), 4);
    EXPECT_EQ(Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20), "[]");
}

INSTANTIATE_TEST_SUITE_P(EachCause, RefusedStore, testing::ValuesIn(Causes), [](const auto& info) {
    QString name = info.param.Name;
    return name.remove(' ').remove('-').toStdString();
});

enum class Good { Purchase, Gift, Win };
enum class Ending { QuitWhileHeld, KillWhileHeld, ReadOnlyStart };

/// What the player holds, and what a purchase, a gift code or a won level adds to.
constexpr std::array Holdings{"Coins", "Rings", "H_Letter", "H_Erase", "H_Blast", "LevelData", "GrantedPurchases"};

/// Closes the windows that open one after another, until one says this text.
void CloseWindowsUntil(Player& player, const QString& text)
{
    for (int window = 0; window < 4 && !player.SeesText(text); ++window) {
        player.Tap("dialog.verify");
        player.Wait(1s);
    }
    EXPECT_TRUE(player.SeesText(text)) << text.toStdString();
}

constexpr int LastEdition = std::numeric_limits<int>::max();

/// Stores the edition in the player's store as its last commit would have, while the game is closed.
void SetTheEdition(const Player& player, int edition)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(player.DataFolder() + "/prefs.sqlite"), &other), SQLITE_OK);
    const std::string set = "PRAGMA user_version = " + std::to_string(edition);
    EXPECT_EQ(sqlite3_exec(other, set.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    sqlite3_close(other);
}

/// The good, how the game ends, and the store's edition at the launch where it is not the one counted from the
/// first.
using MissedWrites = std::tuple<Good, Ending, int>;

class StoreThatMissesTheLastWrites : public SmallDisk, public testing::WithParamInterface<MissedWrites> {};

TEST_P(StoreThatMissesTheLastWrites, HoldsEachGoodOnceAtTheNextStart)
{
    const auto [good, ending, edition] = GetParam();
    Player& player = ThePlayer();
    Wanderer wanderer(player);
    PutAtLevel(player, 6);
    player.Set("Coins", 1321);
    if (edition > 0) {
        player.Quit();
        SetTheEdition(player, edition);
        player.Restart();
    }

    std::shared_ptr<void> fault;
    const auto hold = [&fault](auto guard) { fault = std::make_shared<decltype(guard)>(std::move(guard)); };
    if (ending == Ending::ReadOnlyStart) {
        player.Quit();
        hold(MakeTheStoreReadOnly(player));
        player.Restart();
    }
    player.Launch();
    wanderer.ReachMenu();
    if (good == Good::Purchase) {
        EXPECT_TRUE(wanderer.Follow({"menu.shop", "wait 1500"}));
        if (!fault)
            hold(HoldTheStore(player, "BEGIN IMMEDIATE"));
        EXPECT_TRUE(wanderer.Follow({"shop.buy.1", "sheet.pay"}));
        if (ending != Ending::ReadOnlyStart)
            CloseWindowsUntil(player, KeptTillItSaves);
    } else if (good == Good::Gift) {
        // Taken while the code is on its way, once the game has found room for the grant.
        player.World("fault", {{"path", "gifts.php"}, {"mode", "hang"}});
        EXPECT_TRUE(wanderer.Follow({"menu.gift", "dialog.input", "input dialog.input NOWRUZ", "dialog.verify"}));
        player.Wait(500ms);
        if (!fault)
            hold(HoldTheStore(player, "BEGIN IMMEDIATE"));
        player.World("fault", nullptr);
        player.Wait(2s);
    } else {
        EXPECT_TRUE(wanderer.Follow({"menu.play", "level.play", "open board"}));
        if (!fault)
            hold(HoldTheStore(player, "BEGIN IMMEDIATE"));
        // Saving stops in the level, and its notice covers the keys once.
        for (int window = 0; window < 3 && player.Try("solve")["ok"] != true; ++window) {
            player.Tap("dialog.verify");
            player.UntilGone("dialog.window");
        }
    }
    player.Wait(3s);
    wanderer.ReachMenu();
    player.Wait(3s);
    std::map<QString, Json> held;
    for (const char* key : Holdings)
        held[key] = player.Get(key);
    // A read-only store sends no gift code, which is left for later.
    if (good == Good::Win)
        EXPECT_NE(held["LevelData"], Json(CampaignRecord(6)));
    else if (good == Good::Purchase || ending != Ending::ReadOnlyStart)
        EXPECT_GT(held["Coins"].get<int>(), 1321);

    if (ending == Ending::KillWhileHeld)
        player.Kill();
    else
        player.Quit();
    fault.reset();
    player.Restart();
    player.Launch();
    wanderer.ReachMenu();
    for (const char* key : Holdings)
        EXPECT_EQ(player.Get(key), held[key]) << key;
    if (good == Good::Purchase) {
        // The store still owns what was paid: the restore takes it back, and gives nothing a second time.
        EXPECT_TRUE(wanderer.Follow(RestorePurchases));
        wanderer.ReachMenu();
        for (const char* key : Holdings)
            EXPECT_EQ(player.Get(key), held[key]) << key << " after the restore";
        EXPECT_EQ(Platform::ReadFile(player.DataFolder() + "/simulated-store.json", 64 << 20), "[]");
    }
}

std::string NameOf(const testing::TestParamInfo<MissedWrites>& info)
{
    constexpr std::array goods{"Purchase", "Gift", "Win"};
    constexpr std::array endings{"QuitWhileHeld", "KillWhileHeld", "ReadOnlyStart"};
    const auto [good, ending, edition] = info.param;
    const std::string from = edition == 0             ? ""
                             : edition == LastEdition ? "AtTheLastEdition"
                                                      : "BelowTheLastEdition";
    return std::string(goods.at(static_cast<size_t>(good))) + endings.at(static_cast<size_t>(ending)) + from;
}

INSTANTIATE_TEST_SUITE_P(EachGoodAndEnding, StoreThatMissesTheLastWrites,
                         testing::Combine(testing::Values(Good::Purchase, Good::Gift, Good::Win),
                                          testing::Values(Ending::QuitWhileHeld, Ending::KillWhileHeld,
                                                          Ending::ReadOnlyStart),
                                          testing::Values(0)),
                         NameOf);

// The edition counts on from 1 past the most that the file holds, so the profile stays the newer copy.
INSTANTIATE_TEST_SUITE_P(NearTheLastEdition, StoreThatMissesTheLastWrites,
                         testing::Combine(testing::Values(Good::Purchase),
                                          testing::Values(Ending::QuitWhileHeld, Ending::KillWhileHeld),
                                          testing::Values(LastEdition - 1, LastEdition)),
                         NameOf);

} // namespace
