#include "journeys/setups.h"
#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/net/http.h"
#include "server/certificate.h"
#include "support/folder_contents.h"
#include "support/player.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <span>

namespace {

using Platform::ReadFile;
using testing::HasSubstr;
using testing::Not;

/// What the game says of a folder whose path leaves no room for its files.
const std::string TooLong = "مسیر پوشهٔ ذخیرهٔ بازی بیش از حد طولانی است. "
                            "پوشه\u200Cای با مسیر کوتاه\u200Cتر برای ذخیرهٔ بازی انتخاب کنید.";

/// What the game says of something that stands in place of a file of the save, %1 being which file and %2 its
/// name.
const QString Obstructed = "در پوشهٔ ذخیرهٔ بازی، به\u200Cجای %1 (%2) چیز دیگری هست "
                           "که بازی نمی\u200Cتواند جابه\u200Cجایش\u00A0کند. "
                           "آن را از این پوشه بیرون ببرید و بازی را دوباره باز کنید.";

/// Pads the file with what its reader passes over, a line's end, up to `size` bytes: only its bound tells.
void Pad(const QString& file, qint64 size)
{
    QFile padded(file);
    ASSERT_TRUE(padded.open(QIODevice::Append));
    const qint64 missing = size - padded.size();
    ASSERT_EQ(padded.write(QByteArray(missing, '\n')), missing);
}

struct Ending {
    int Code;
    std::string Errors;
};

Ending RunGame(const QStringList& arguments)
{
    QProcess game;
    game.start(QCoreApplication::applicationDirPath() + "/velmorinta", arguments);
    game.waitForFinished(120'000);
    return {game.exitCode(), game.readAllStandardError().toStdString()};
}

TEST(Startup, RefusesBadInputInOneLine)
{
    const QTemporaryDir folder;
    Platform::ReplaceFile(folder.filePath("cut.json"), "{");
    Platform::ReplaceFile(folder.filePath("typed.json"), R"({"Hosts": 5})");
    // Settings that name one of a few things, naming another.
    Platform::ReplaceFile(folder.filePath("store.json"), R"({"Store": "NoSuchStore"})");
    Platform::ReplaceFile(folder.filePath("nostore.json"), R"({"Store": ""})");
    Platform::ReplaceFile(folder.filePath("ios.json"), R"({"IOSType": "Elsewhere"})");
    Platform::ReplaceFile(folder.filePath("country.json"), R"({"Country": "Atlantis"})");
    Platform::ReplaceFile(folder.filePath("noversion.json"), R"({"Version": ""})");
    Platform::ReplaceFile(folder.filePath("pointless.json"), R"({"Version": "1"})");
    // One byte past what a file of its kind can hold.
    constexpr qint64 MostSettingsBytes = 1 << 20;
    Platform::ReplaceFile(folder.filePath("huge.json"), "{}");
    Pad(folder.filePath("huge.json"), MostSettingsBytes + 1);
    constexpr qint64 MostCertificateBytes = 1 << 20;
    const QString certificate = folder.filePath("huge.pem");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Server::EnsureCertificate(folder.path().toStdString()).File),
                            certificate));
    Pad(certificate, MostCertificateBytes + 1);
    Platform::ReplaceFile(folder.filePath("hugepem.json"),
                          QString(R"({"TrustedCertificate": "%1"})").arg(certificate).toUtf8());

    const std::vector<std::pair<QStringList, std::string>> cases{
        {{"--nonsense"}, "Unknown option"},
        {{"--data", folder.path(), "--settings", folder.filePath("absent.json")}, "cannot be read"},
        {{"--data", folder.path(), "--settings", folder.filePath("cut.json")}, "not a JSON object"},
        {{"--data", folder.path(), "--settings", folder.filePath("typed.json")}, "Hosts"},
        {{"--data", folder.path(), "--settings", folder.filePath("store.json")}, R"("Store" as one of "Bazaar")"},
        {{"--data", folder.path(), "--settings", folder.filePath("store.json")}, R"(not "NoSuchStore")"},
        {{"--data", folder.path(), "--settings", folder.filePath("nostore.json")}, R"("Store" as one of)"},
        {{"--data", folder.path(), "--settings", folder.filePath("ios.json")}, R"(not "Elsewhere")"},
        {{"--data", folder.path(), "--settings", folder.filePath("country.json")}, R"(not "Atlantis")"},
        {{"--data", folder.path(), "--settings", folder.filePath("noversion.json")}, R"("Version" as a version)"},
        {{"--data", folder.path(), "--settings", folder.filePath("pointless.json")}, R"(not "1")"},
        {{"--data", folder.path(), "--settings", folder.filePath("huge.json")}, "is too large to be settings"},
        {{"--data", folder.path(), "--settings", folder.filePath("hugepem.json")}, "too large to be a certificate"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Ending ending = RunGame(arguments);
        EXPECT_NE(ending.Code, 0) << reason;
        EXPECT_THAT(ending.Errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(ending.Errors, '\n'), 1) << ending.Errors;
    }
}

TEST(Startup, TakesAFileOfTheDataFolderThatIsLargerThanItsKindCanBeAsDamaged)
{
    {
        Player player;
        player.Launch();
        player.UntilScene("menu");
        player.Quit();
        // A profile is what cloud saving uploads, and never more than a reply brings back.
        Pad(player.DataFolder() + "/database.bytes", Platform::Http::MostBytes + 1);
        player.Restart();
        player.Launch();
        player.UntilScene("menu");
        player.Quit();
        EXPECT_TRUE(QFileInfo::exists(player.DataFolder() + "/database.bytes.damaged"));
    }
    {
        Player player;
        player.Launch();
        player.UntilScene("menu");
        player.Quit();
        // With the store lost, the id's copy is all there is of the id; one longer than an id is none.
        for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
            QFile::remove(player.DataFolder() + '/' + name);
        Pad(player.DataFolder() + "/client-id", 33);
        player.Restart();
        player.Launch();
        player.UntilScene("menu");
        EXPECT_EQ(player.Get("GameClinetId").get<QString>().size(), 32);
    }
    {
        Player player;
        player.Launch();
        player.UntilScene("menu");
        player.Quit();
        // No game writes a lock that long, however new it is.
        Platform::ReplaceFile(player.DataFolder() + "/lock", QByteArray(4097, 'x'));
        player.Restart();
        player.Launch();
        player.UntilScene("menu");
        EXPECT_TRUE(QFileInfo::exists(player.DataFolder() + "/lock.damaged"));
    }
}

/// The first line that the game writes to standard error, and whether it then ended by itself. A game that shows a
/// window waits for the player, however long, so it is ended from outside after a while.
std::pair<std::string, bool> FirstWords(const QString& program, const QStringList& arguments)
{
    QProcess game;
    game.setReadChannel(QProcess::StandardError);
    game.start(program, arguments);
    while (!game.canReadLine() && game.waitForReadyRead(120'000)) {
    }
    const std::string line = game.readLine().toStdString();
    const bool endedByItself = game.waitForFinished(3000);
    game.terminate();
    game.waitForFinished(120'000);
    return {line, endedByItself};
}

TEST(Startup, TellsInAWindowWhyTheDataFolderCannotBeUsed)
{
    Player other;
    other.Launch();
    const QTemporaryDir folder;
    Platform::ReplaceFile(folder.filePath("cut.json"), "{");
    const QString game = QCoreApplication::applicationDirPath() + "/velmorinta";
    const QString data = folder.filePath("data");
    QDir().mkpath(data);

    // The kernel refuses even root a read-only or a full file system, which a mount namespace of its own can have.
    const auto mounted = [&](const QString& mount) {
        return std::pair<QString, QStringList>(
            "unshare", {"--mount", "sh", "-c", mount + " && exec \"$0\" --data \"$1\"", game, data});
    };
    const std::vector<std::tuple<std::pair<QString, QStringList>, std::string, bool>> cases{
        {{game, {"--data", folder.filePath("cut.json/below")}}, "is not writable: Not a directory", false},
        {{game, {"--data", other.DataFolder()}}, "is in use by another game", false},
        {mounted(R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1")"), "is read-only", true},
        {mounted(
             R"(mount -t tmpfs -o size=64k tmpfs "$1" && { head -c 1M /dev/zero >"$1/filler" 2>/dev/null; true; })"),
         "has no space left", true},
    };
    const bool canMount = QProcess::execute("unshare", {"--mount", "true"}) == 0;
    for (const auto& [command, reason, needsMount] : cases) {
        if (needsMount && !canMount)
            continue;
        const auto [words, endedByItself] = FirstWords(command.first, command.second);
        EXPECT_THAT(words, HasSubstr(reason));
        EXPECT_FALSE(endedByItself) << reason;
    }
    if (!canMount)
        GTEST_SKIP() << "No mount namespace can be made here, so the read-only and the full folder were not tried";
}

/// Rights bind everyone but root, so the cases about them are played as the user nobody; false where that cannot
/// be.
bool CanPlayAsNobody()
{
    return geteuid() == 0 &&
           QProcess::execute("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "true"}) == 0;
}

/// Gives the folder and all in it to nobody.
void GiveToNobody(const QString& folder)
{
    constexpr uid_t Nobody = 65534;
    QDirIterator all(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    ASSERT_EQ(chown(qPrintable(folder), Nobody, Nobody), 0) << qPrintable(folder);
    while (all.hasNext())
        ASSERT_EQ(lchown(qPrintable(all.next()), Nobody, Nobody), 0) << qPrintable(all.filePath());
}

/// The driver's last answer to the commands, played by nobody on the data folder, whose parent nobody may write.
Json DriveAsNobody(const QString& data, const QString& commands)
{
    QProcess game;
    game.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                           QCoreApplication::applicationDirPath() + "/velmorinta-drive", "--data", data,
                           "--server-data", data + "-server"});
    game.write(commands.toUtf8());
    game.closeWriteChannel();
    EXPECT_TRUE(game.waitForFinished(120'000));
    const QList<QByteArray> answers = game.readAllStandardOutput().trimmed().split('\n');
    return ParseJson(QString::fromUtf8(answers.last())).value_or(Json());
}

/// What the folder holds, by name.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

/// A path of this many characters below the folder, whose every name the system takes.
QString Deep(const QString& folder, int length)
{
    QString path = folder;
    while (path.size() < length)
        path += '/' + QString(std::min<qsizetype>(200, length - path.size() - 1), 'd');
    return path;
}

TEST(Startup, SaysThatADataFolderWhosePathIsTooLongCannotHoldTheGame)
{
    const QTemporaryDir folder;
    const QString drive = QCoreApplication::applicationDirPath() + "/velmorinta-drive";
    const QString server = folder.filePath("server");
    // Longer than any path the system takes; and longer than the store takes, which it reaches by a short name
    // under /proc only where /proc is mounted.
    const auto deep = [&folder](int length) { return Deep(folder.path(), length); };
    const QString script = "mount -t tmpfs tmpfs /proc && exec \"$0\" --data \"$1\" --server-data \"$2\"";
    const std::vector<std::tuple<QString, QStringList, bool>> cases{
        {drive, {"--data", deep(4100), "--server-data", server}, false},
        {"unshare", {"--mount", "sh", "-c", script, drive, deep(604), server}, true},
    };
    const bool canMount = QProcess::execute("unshare", {"--mount", "true"}) == 0;
    for (const auto& [program, arguments, needsMount] : cases) {
        SCOPED_TRACE(arguments.join(' ').left(80).toStdString());
        if (needsMount && !canMount)
            continue;
        QProcess game;
        game.start(program, arguments);
        game.write("launch\nuntil fault.text 15000\nsee\n");
        game.closeWriteChannel();
        ASSERT_TRUE(game.waitForFinished(120'000));
        const QList<QByteArray> answers = game.readAllStandardOutput().trimmed().split('\n');
        const Json seen = ParseJson(QString::fromUtf8(answers.last())).value_or(Json());
        EXPECT_EQ(seen.value("scene", ""), "fault") << answers.join('\n').toStdString();
        EXPECT_THAT(seen.dump(), HasSubstr(TooLong));
    }
    if (!canMount)
        GTEST_SKIP() << "No mount namespace can be made here, so the folder without /proc was not tried";
}

TEST(Startup, AFolderNearTheLongestPathEitherHoldsEveryFileOrIsToldAsTooLong)
{
    // The longest of the game's names is an unfinished write of its own, which a start may never make: a folder
    // that leaves no room for any one of them is as good as too long, wherever the system draws its line.
    const QTemporaryDir folder;
    const QString drive = QCoreApplication::applicationDirPath() + "/velmorinta-drive";
    struct Start {
        QString Data;
        QString WorkingFolder;
        std::unique_ptr<QProcess> Game = std::make_unique<QProcess>();
    };
    std::vector<Start> starts;
    for (int length = 4030; length <= 4100; ++length)
        starts.push_back({Deep(folder.filePath(QString::number(length)), length)});
    // Named from a folder of its own: the game names its files under the absolute path.
    const QString working = Deep(folder.filePath("relative"), 4050);
    ASSERT_TRUE(QDir().mkpath(working));
    starts.push_back({working + "/data", working});
    std::map<QString, int> shown;
    constexpr size_t AtOnce = 8;
    for (size_t first = 0; first < starts.size(); first += AtOnce) {
        const auto batch = std::span(starts).subspan(first, std::min(AtOnce, starts.size() - first));
        for (size_t index = first; Start & start : batch) {
            if (!start.WorkingFolder.isEmpty())
                start.Game->setWorkingDirectory(start.WorkingFolder);
            const QString data = start.WorkingFolder.isEmpty() ? start.Data : QString("data");
            const QString server = folder.filePath("server" + QString::number(index++));
            start.Game->start(drive, {"--data", data, "--server-data", server});
            start.Game->write("launch\nuntil fault.text 4000\nsee\n");
            start.Game->closeWriteChannel();
        }
        for (Start& start : batch) {
            const int length = static_cast<int>(start.Data.size());
            SCOPED_TRACE(start.WorkingFolder.isEmpty() ? std::to_string(length) : "relative");
            ASSERT_TRUE(start.Game->waitForFinished(120'000));
            const QList<QByteArray> answers = start.Game->readAllStandardOutput().trimmed().split('\n');
            const Json seen = ParseJson(QString::fromUtf8(answers.last())).value_or(Json());
            const std::string scene = seen.value("scene", "");
            ++shown[QString::fromStdString(scene)];
            if (scene == "fault") {
                EXPECT_THAT(seen.dump(), HasSubstr(TooLong));
                continue;
            }
            EXPECT_EQ(scene, "menu") << answers.join('\n').toStdString();
            for (const char* name : {"prefs.sqlite", "database.bytes", "client-id"})
                EXPECT_TRUE(QFileInfo(start.Data + '/' + name).isFile()) << name;
        }
    }
    // The line lies inside the band, so that both sides of it were tried.
    EXPECT_GT(shown["menu"], 0);
    EXPECT_GT(shown["fault"], 0);
}

TEST(Startup, AFileOfTheSaveThatTheGameMayNotOpenIsToldByItsName)
{
    if (!CanPlayAsNobody())
        GTEST_SKIP() << "The game cannot be run here as a player who is not root";
    // The store opens without the right to write, as a start that cannot save; its log never does.
    constexpr mode_t Writable = 0644;
    constexpr mode_t ReadOnly = 0444;
    const struct {
        const char* Name;
        const char* Noun;
        mode_t Store;
    } files[] = {
        {"prefs.sqlite", "پروندهٔ ذخیره", 0},
        {"prefs.sqlite-wal", "یکی از پرونده\u200Cهای ذخیره", Writable},
        {"prefs.sqlite-wal", "یکی از پرونده\u200Cهای ذخیره", ReadOnly},
    };
    for (const auto& [name, noun, store] : files) {
        SCOPED_TRACE(QString("%1, the store of mode %2").arg(name).arg(store, 0, 8).toStdString());
        const QTemporaryDir folder;
        const QString data = folder.filePath("data");
        ASSERT_TRUE(QDir().mkpath(data));
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(data + "/prefs.sqlite"), &other), SQLITE_OK);
        const auto closing = qScopeGuard([&other] { sqlite3_close(other); });
        sqlite3_exec(other,
                     "PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(other, "PRAGMA wal_autocheckpoint = 0; INSERT INTO prefs VALUES ('Coins', 70)", nullptr,
                     nullptr, nullptr);
        // Left open: closing would empty the log into the store.
        GiveToNobody(folder.path());
        ASSERT_EQ(chmod(qPrintable(data + "/prefs.sqlite"), store), 0);
        ASSERT_EQ(chmod(qPrintable(data + '/' + name), 0), 0);
        const QStringList before = Entries(data);

        const Json seen = DriveAsNobody(data, "launch\nuntil fault.text 15000\nsee\n");
        EXPECT_EQ(seen.value("scene", ""), "fault") << seen.dump();
        EXPECT_THAT(seen.dump(),
                    HasSubstr(QString("بازی اجازهٔ باز کردن %1 (%2) را ندارد.").arg(noun, name).toStdString()));
        EXPECT_EQ(Entries(data), before);

        // The other program lets go, and the right comes back.
        sqlite3_close(std::exchange(other, nullptr));
        if (QFileInfo::exists(data + '/' + name)) // closing may have emptied the log into the store
            ASSERT_EQ(chmod(qPrintable(data + '/' + name), Writable), 0);
        ASSERT_EQ(chmod(qPrintable(data + "/prefs.sqlite"), Writable), 0);
        EXPECT_EQ(DriveAsNobody(data, "launch\nuntil menu.play 15000\nget Coins\n")["value"], 70);
    }
}

/// A gone game's lock, as Qt writes it, and as old as a kill long ago left it.
void LeaveLockOfAGoneGame(const QString& data)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    QFile file(data + "/lock");
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray::number(gone) + "\nvelmorinta-drive\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
               QSysInfo::machineUniqueId() + '\n');
    file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFile::FileModificationTime);
}

TEST(Startup, AFileBesideTheStoreThatTheGameMayNotReadIsToldByItsNameAndKept)
{
    if (!CanPlayAsNobody())
        GTEST_SKIP() << "The game cannot be run here as a player who is not root";
    // Without the store, the id's copy is what opens the profile, and the profile is all there is of the progress.
    const struct {
        const char* Name;
        bool IsStoreLost;
    } files[] = {
        {"database.bytes", false},
        {"database.bytes", true},
        {"client-id", true},
        {"lock", false},
    };
    for (const auto& [name, isStoreLost] : files) {
        SCOPED_TRACE(QString("%1%2").arg(name, isStoreLost ? ", without the store" : "").toStdString());
        const QTemporaryDir folder;
        const QString data = folder.filePath("data");
        GiveToNobody(folder.path());
        ASSERT_EQ(DriveAsNobody(data, "set Coins 70\nlaunch\nuntil menu.play 15000\nwait 3000\nsee\n")["scene"],
                  "menu");
        if (isStoreLost) {
            for (const char* store : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
                QFile::remove(data + '/' + store);
        }
        if (QString(name) == "lock")
            LeaveLockOfAGoneGame(data);
        GiveToNobody(folder.path());
        const QString file = data + '/' + name;
        const QByteArray bytes = ReadFile(file, 1 << 20).value();
        ASSERT_EQ(chmod(qPrintable(file), 0), 0);
        const QStringList before = Entries(data);

        const Json seen = DriveAsNobody(data, "launch\nuntil fault.text 15000\nsee\n");
        EXPECT_EQ(seen.value("scene", ""), "fault") << seen.dump();
        EXPECT_THAT(seen.dump(), HasSubstr(QString("بازی اجازهٔ باز کردن %1 (%2) را ندارد.")
                                               .arg("یکی از پرونده\u200Cهای ذخیره", name)
                                               .toStdString()));
        EXPECT_EQ(Entries(data), before);
        EXPECT_EQ(ReadFile(file, 1 << 20), bytes);

        ASSERT_EQ(chmod(qPrintable(file), 0644), 0);
        EXPECT_EQ(DriveAsNobody(data, "launch\nuntil menu.play 15000\nget Coins\n")["value"], 70);
    }
}

TEST(Startup, AFolderThatTheGameMayNotWriteOrEnterIsToldSo)
{
    if (!CanPlayAsNobody())
        GTEST_SKIP() << "The game cannot be run here as a player who is not root";
    // A gone game's lock that cannot be taken away is no other window; a folder that may be read but not entered
    // is not read-only, and no right to write would open it.
    const struct {
        const char* Folder;
        mode_t Mode;
        bool HasLock;
        const char* Notice;
    } folders[] = {
        {"read-only, with a gone game's lock", 0555, true, "پوشهٔ ذخیرهٔ بازی فقط\u200Cخواندنی است"},
        {"read-only", 0555, false, "پوشهٔ ذخیرهٔ بازی فقط\u200Cخواندنی است"},
        {"not to be entered", 0644, false, "بازی اجازهٔ باز کردن پوشهٔ ذخیرهٔ بازی را ندارد."},
        {"not to be entered, with a gone game's lock", 0644, true, "بازی اجازهٔ باز کردن پوشهٔ ذخیرهٔ بازی را ندارد."},
    };
    for (const auto& [kind, mode, hasLock, notice] : folders) {
        SCOPED_TRACE(kind);
        const QTemporaryDir folder;
        const QString data = folder.filePath("data");
        GiveToNobody(folder.path());
        ASSERT_EQ(DriveAsNobody(data, "set Coins 70\nlaunch\nuntil menu.play 15000\nwait 3000\nsee\n")["scene"],
                  "menu");
        if (hasLock)
            LeaveLockOfAGoneGame(data);
        GiveToNobody(folder.path());
        ASSERT_EQ(chmod(qPrintable(data), mode), 0);

        const Json seen = DriveAsNobody(data, "launch\nuntil fault.text 15000\nsee\n");
        EXPECT_EQ(seen.value("scene", ""), "fault") << seen.dump();
        EXPECT_THAT(seen.dump(), HasSubstr(QString(notice).toStdString()));
        EXPECT_THAT(seen.dump(), Not(HasSubstr("بازی در پنجرهٔ دیگری باز است")));

        ASSERT_EQ(chmod(qPrintable(data), 0755), 0);
        EXPECT_EQ(DriveAsNobody(data, "launch\nuntil menu.play 15000\nget Coins\n")["value"], 70);
    }
}

TEST(Startup, ADataFolderInUseIsToldInTheGamesOwnWindowUntilThePlayerClosesIt)
{
    Player player;
    player.Quit();
    const QByteArray host = QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    Platform::ReplaceFile(player.DataFolder() + "/lock",
                          QByteArray::number(getpid()) + '\n' + name.toUtf8() + '\n' + host);

    player.Restart();
    player.Launch();
    player.Until("fault.text");
    EXPECT_EQ(player.Scene(), "fault");
    EXPECT_THAT(player.TextOf("fault.text").toStdString(), HasSubstr("بازی در پنجرهٔ دیگری باز است"));
    EXPECT_EQ(player.Try("tap fault.ok 2000")["quit"], true);
}

TEST(Startup, AStoreOrItsLogThatIsAFolderWhichCannotBeMovedIsToldByItsName)
{
    // Nothing can move a folder that something is mounted on, as nothing could mend a store that a reopening meets.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "No filesystem of its own can be mounted here (it takes root): " << std::strerror(errno);
    // The log is one of the save's files, not the save itself.
    const struct {
        QString Companion;
        QString Told;
    } cases[]{
        {"", Obstructed.arg("پروندهٔ ذخیره", "prefs.sqlite")},
        {"-wal", Obstructed.arg("یکی از پرونده\u200Cهای ذخیره", "prefs.sqlite-wal")},
        {"-shm", Obstructed.arg("یکی از پرونده\u200Cهای ذخیره", "prefs.sqlite-shm")},
    };
    for (const auto& [companion, expected] : cases) {
        SCOPED_TRACE(companion.toStdString());
        Player player;
        player.Quit();
        const QString blocked = player.DataFolder() + "/prefs.sqlite" + companion;
        QFile::remove(blocked);
        ASSERT_TRUE(QDir().mkpath(blocked));
        ASSERT_EQ(mount("tmpfs", qPrintable(blocked), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
        const auto unmount = qScopeGuard([&blocked] { umount2(qPrintable(blocked), MNT_DETACH); });

        player.Restart();
        player.Launch();
        player.Until("fault.text");
        const QString told = player.TextOf("fault.text");
        EXPECT_EQ(told, expected);
        EXPECT_TRUE(QFileInfo(blocked).isDir());
        EXPECT_EQ(player.Try("tap fault.ok 2000")["quit"], true);
    }
}

TEST(Startup, AStoreThatAnotherProgramHoldsIsToldAsTheCause)
{
    Player player;
    player.Quit();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(player.DataFolder() + "/prefs.sqlite"), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(other);
    const auto letGo = qScopeGuard([other] { sqlite3_close(other); });

    player.Restart();
    player.Launch();
    player.Until("fault.text");
    EXPECT_THAT(player.TextOf("fault.text").toStdString(),
                HasSubstr("برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز\u00A0نگه\u00A0داشته است"));
    EXPECT_EQ(player.Try("tap fault.ok 2000")["quit"], true);
}

TEST(Startup, SetsAsideAPipeInPlaceOfAFileOfTheDataFolder)
{
    for (const char* name : {"database.bytes", "client-id", "lock", "prefs.sqlite", "prefs.sqlite-wal"}) {
        SCOPED_TRACE(name);
        Player player;
        player.Launch();
        player.UntilScene("menu");
        player.Quit();
        const QString file = player.DataFolder() + '/' + name;
        QFile::remove(file);
        ASSERT_EQ(mkfifo(qPrintable(file), 0600), 0);

        // A start that waits for the pipe's writer would never reach the menu.
        player.Restart();
        player.Launch();
        player.UntilScene("menu");
        player.Quit();
        EXPECT_FALSE(QFileInfo(file).exists() && !QFileInfo(file).isFile());
    }
}

TEST(Startup, FollowsNoLinkOutOfTheDataFolder)
{
    Player player;
    StartAtMenu(player, 18);
    player.Quit();
    const QDir data(player.DataFolder());
    const int pictures = QDir(data.filePath(Platform::OwnFiles::Offers)).entryList(QDir::Files).size();
    ASSERT_GT(pictures, 0);
    // Whatever the game made is known by its name, so that a sweep or a guard can tell it from the player's files.
    // The local server's state is the test's own.
    for (const QString& made : data.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_TRUE(Platform::OwnFiles::Names().contains(made) || data.filePath(made) == player.ServerFolder())
            << made.toStdString();

    // Each of the game's folders and files links to one of the player's, which holds what the game would take for
    // its own.
    const QTemporaryDir outside;
    const QStringList files = Platform::OwnFiles::GuardedFiles();
    for (const char* cache : Platform::OwnFiles::PictureCaches) {
        for (const char* name : {"victim.1.2.part", "online1_icon.png.1.2.part", "online1_icon.png", "notes.txt"})
            ASSERT_TRUE(Platform::ReplaceFile(QDir(outside.filePath(cache)).filePath(name), name));
        ASSERT_TRUE(QDir(data.filePath(cache)).removeRecursively());
        ASSERT_TRUE(QFile::link(outside.filePath(cache), data.filePath(cache)));
    }
    for (const QString& name : files) {
        ASSERT_TRUE(Platform::ReplaceFile(outside.filePath(name), "the player's " + name.toUtf8()));
        QFile::remove(data.filePath(name));
        ASSERT_TRUE(QFile::link(outside.filePath(name), data.filePath(name)));
    }
    const auto before = FolderContents(outside.path());

    player.Restart();
    player.Launch();
    SettleMenu(player);
    player.Quit();
    EXPECT_EQ(FolderContents(outside.path()), before);
    const QFileInfo offers(data.filePath(Platform::OwnFiles::Offers));
    EXPECT_TRUE(offers.isDir() && !offers.isSymLink());
    EXPECT_EQ(QDir(offers.filePath()).entryList(QDir::Files).size(), pictures);
    EXPECT_EQ(QFileInfo(offers.filePath() + ".damaged").symLinkTarget(), outside.filePath("offers"));
    // The game's own files are its own again, but for the lock, which the game takes away when it ends.
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(QFileInfo(data.filePath(name)).isSymLink());
        EXPECT_EQ(QFileInfo(data.filePath(name + ".damaged")).symLinkTarget(), outside.filePath(name));
    }
    for (const char* name : {Platform::OwnFiles::ClientId, Platform::OwnFiles::Profile})
        EXPECT_TRUE(QFileInfo(data.filePath(name)).isFile()) << name;
}

TEST(Startup, LearnsWhyTheFolderIsReadOnlyWithoutWritingThroughALinkInIt)
{
    if (QProcess::execute("unshare", {"--mount", "true"}) != 0)
        GTEST_SKIP() << "No mount namespace can be made here, so no folder can be read-only for root";
    const QTemporaryDir folder;
    const QString data = folder.filePath("data");
    const QString players = folder.filePath("players.txt");
    ASSERT_TRUE(Platform::ReplaceFile(players, "the player's"));
    ASSERT_TRUE(QDir().mkpath(data) && QFile::link(players, data + '/' + Platform::OwnFiles::Probe));

    const QString game = QCoreApplication::applicationDirPath() + "/velmorinta";
    const auto [words, endedByItself] = FirstWords(
        "unshare",
        {"--mount", "sh", "-c",
         R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$0" --data "$1")", game, data});
    EXPECT_THAT(words, HasSubstr("is read-only"));
    EXPECT_EQ(ReadFile(players, 64), "the player's");
}

TEST(Startup, TakesOverALockThatAGoneGameLeft)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    const QByteArray holder = QByteArray::number(gone) + "\nvelmorinta-drive\n";

    // As Qt writes it, under a name that the machine no longer has, and as a kill left it before the first byte.
    const std::vector<std::pair<const char*, QByteArray>> locks{
        {"named", holder + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'},
        {"from another machine name", holder + "elsewhere\n"},
        {"empty", ""},
    };
    for (const auto& [lock, text] : locks) {
        SCOPED_TRACE(lock);
        Player player;
        player.Quit();
        QFile file(player.DataFolder() + "/lock");
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFile::FileModificationTime);
        file.close();

        player.Restart();
        player.Launch();
        player.UntilScene("menu");
    }
}

TEST(Driver, GoesOnAfterABadCommand)
{
    Player player;
    for (const char* command : {"see", "nonsense", "set key {", "world nonsense 1", "world now yesterday"})
        EXPECT_EQ(player.Try(command)["ok"], false) << command;
    player.Launch();
    for (const char* command : {"launch", "wait soon", "tap", "tap nothing", "until nothing 100", "world scene 9"})
        EXPECT_EQ(player.Try(command)["ok"], false) << command;
    player.UntilScene("menu");
}

TEST(Driver, GivesTheSamePictureForTheSameSeed)
{
    const auto play = [] {
        Player player;
        player.Launch();
        player.Wait(6100ms);
        player.Do("shot " + player.DataFolder() + "/shot.png");
        return ReadFile(player.DataFolder() + "/shot.png", 64 << 20).value();
    };
    EXPECT_TRUE(play() == play());
}

} // namespace
