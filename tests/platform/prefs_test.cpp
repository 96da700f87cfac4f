/*
 * Checks what the preference store keeps through closes, kills, full disks, locks held by others
 * and damaged or foreign files. Prefs holds the values in memory; Commit writes the changes to
 * SQLite's log, and Sync carries them on into the store file itself. Prefs is one static store, so
 * a test closes it before it looks at or alters the file as another program would. Raw SQLite
 * connections play that other program, and forked children play runs of the game that may be
 * killed or hang.
 */
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/prefs_file.h"
#include "platform/data/write_faults.h"
#include "support/printers.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

using namespace Platform;

// Gives each test a folder of its own with no store in it yet, and closes the store afterwards
// even when an assertion ends the test early.
class Store : public testing::Test {
protected:
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    // Many tests have closed it by then, so a second Close must do no harm.
    ~Store() override { Prefs::Close(); }

    /// A store file that another program made, holding only this.
    void StoreOfShape(const char* sql) const
    {
        sqlite3* other = nullptr;
        // Opens the file that is there or makes a new one, so the statement can also alter an
        // existing store. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    }

    // Must stay above File, whose initial value is built from it.
    QTemporaryDir Folder;
    QString File = Folder.filePath("prefs.sqlite");
};

TEST_F(Store, KeepsValuesAndTheirTypesAcrossRuns)
{
    Prefs::Open(File);
    Prefs::Set("int", 5);
    Prefs::Set("float", 1.0F);
    Prefs::Set("text", "5");
    Prefs::Set("empty", QString());
    Prefs::Set("gone", 1);
    // Puts the row for "gone" into the file first, so that the deletion has a stored row to
    // remove. No Commit follows it: Close has to write what is still pending.
    Prefs::Commit();
    Prefs::DeleteKey("gone");
    Prefs::Close();

    Prefs::Open(File);
    EXPECT_EQ(Prefs::Get("int"), Prefs::Value(5));
    EXPECT_EQ(Prefs::Get("float"), Prefs::Value(1.0F));
    EXPECT_EQ(Prefs::Get("empty"), Prefs::Value(QString()));
    EXPECT_EQ(Prefs::GetString("text"), "5");
    // Text that looks like a number stays text, so the default comes back instead of 5.
    EXPECT_EQ(Prefs::GetInt("text", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Store, ReadsANumberPastItsTypeAsTheNearestEnd)
{
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    const std::pair<const char*, Prefs::Value> cases[] = {
        {"2147483647", Most},
        {"2147483648", Most},
        {"4294967296", Most},
        {"9223372036854775807", Most},
        {"-2147483648", Least},
        {"-2147483649", Least},
        {"-9223372036854775808", Least},
        {"-7", -7},
        {"1e300", std::numeric_limits<float>::max()},
        {"-1e300", std::numeric_limits<float>::lowest()},
    };
    // Opening and closing once lets the game make its own table, which the raw connection then
    // fills.
    Prefs::Open(File);
    Prefs::Close();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &database), SQLITE_OK);
    for (const auto& [stored, read] : cases) {
        // Both marks are replaced, the first as a text key and the second as a bare number: VALUES
        // ('-7', -7).
        const QString put = QString("REPLACE INTO prefs VALUES ('%1', %1)").arg(stored);
        EXPECT_EQ(sqlite3_exec(database, qUtf8Printable(put), nullptr, nullptr, nullptr), SQLITE_OK) << stored;
    }
    sqlite3_close(database);

    Prefs::Open(File);
    // Cutting to 32 bits would turn 4294967296 into 0 and 2147483648 into the least int. 1e300 is
    // far past the largest float, about 3.4e38, and must not come back as infinity.
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(Prefs::Get(stored), read) << stored;
}

TEST_F(Store, SetsADamagedFileAsideAndStartsEmpty)
{
    // Each entry names a kind of damage and leaves the file in that state, with nothing holding it
    // open.
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"no store at all", [this] { ReplaceFile(File, QByteArray(4096, 'x')); }},
        {"a free page overwritten",
         [this] {
             // Pages that the game no longer uses are read by no query, only reused by a later commit.
             Prefs::Open(File);
             // 300 rows of 50 letters fill several pages, so deleting all but ten leaves whole
             // pages free.
             for (int key = 0; key < 300; ++key)
                 Prefs::Set(QString::number(key), QString(50, 'v'));
             Prefs::Commit();
             for (int key = 10; key < 300; ++key)
                 Prefs::DeleteKey(QString::number(key));
             Prefs::Close();
             QFile store(File);
             ASSERT_TRUE(store.open(QFile::ReadWrite));
             const QByteArray header = store.read(100);
             // SQLite's file header keeps the number of the first free-list page at byte 32, in
             // big-endian order.
             const auto firstFreePage = qFromBigEndian<quint32>(header.constData() + 32);
             // 0 would mean that no page is free, and page 1 holds the header itself.
             ASSERT_GT(firstFreePage, 1U);
             // Pages count from 1, so page 5 starts at byte 16384. This relies on pages of 4096
             // bytes, SQLite's default.
             store.seek((firstFreePage - 1) * 4096);
             // These eight bytes are the number of the next free-list page and the count of
             // entries on this one, so the list now leads nowhere.
             store.write(QByteArray(8, '\xa5'));
         }},
        // Tables that no commit of the game's rows could ever land in, or that would give a key two rows.
        {"a table of another shape", [this] { StoreOfShape("CREATE TABLE prefs (name TEXT)"); }},
        {"a table whose keys are numbers",
         [this] { StoreOfShape("CREATE TABLE prefs (key INTEGER PRIMARY KEY, value)"); }},
        {"a table without a key of its own", [this] { StoreOfShape("CREATE TABLE prefs (key TEXT, value)"); }},
        {"a column more that must be given",
         [this] { StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value, updated NOT NULL)"); }},
        {"a view",
         [this] { StoreOfShape("CREATE TABLE other (key, value); CREATE VIEW prefs AS SELECT * FROM other"); }},
        // A column of a declared type gives back some of the game's values as another type.
        {"values of text",
         [this] { StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID"); }},
        {"values of whole numbers",
         [this] { StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID"); }},
        {"values of reals", [this] { StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value REAL)"); }},
        {"values of numbers", [this] { StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value NUMERIC)"); }},
        // Another program's database: nothing in it may change.
        {"another program's table", [this] { StoreOfShape("CREATE TABLE bookmarks (url TEXT, title TEXT)"); }},
        {"the game's table beside another program's",
         [this] {
             // The row makes sure that a good table beside a foreign one is not taken over either:
             // "0" must be gone after the open.
             StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TABLE bookmarks "
                          "(url TEXT); INSERT INTO prefs VALUES ('0', 1)");
         }},
        {"a trigger",
         [this] {
             // RAISE(IGNORE) skips the deletion without an error, so a deleted key would quietly
             // stay in the file.
             StoreOfShape("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; CREATE TRIGGER kept "
                          "BEFORE DELETE ON prefs BEGIN SELECT RAISE(IGNORE); END");
         }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        apply();
        // Taken before the store is opened, to compare with the file set aside byte for byte.
        const QByteArray damaged = ReadFile(File, 64 << 20).value();

        Prefs::Open(File);
        EXPECT_TRUE(Prefs::WasSetAside());
        // Two of the damaged files do hold a row "0", so this shows that the new store starts
        // without the old rows.
        EXPECT_FALSE(Prefs::HasKey("0"));
        Prefs::Set("key", 1);
        Prefs::Close();
        Prefs::Open(File);
        // The flag speaks of the latest open only: the fresh store is sound, so it is false again.
        EXPECT_FALSE(Prefs::WasSetAside());
        EXPECT_EQ(Prefs::GetInt("key"), 1);
        EXPECT_EQ(ReadFile(File + ".damaged", 64 << 20), damaged);
        Prefs::Close();
        // The next entry needs an empty place, as CREATE TABLE prefs fails where that table
        // already exists.
        for (const char* file : {"prefs.sqlite", "prefs.sqlite.damaged"})
            QFile::remove(Folder.filePath(file));
    }
}

TEST_F(Store, LeavesAnotherProgramsDatabaseThatTheStoresNameLinksToAsItWasAndSavesBesideIt)
{
    const QString other = Folder.filePath("other.db");
    // As the other program leaves it, in either journal; a log that a kill left holds writes not yet in the file.
    const std::tuple<const char*, const char*, bool> journals[]{
        {"rollback", "PRAGMA journal_mode = DELETE", false},
        {"log", "PRAGMA journal_mode = WAL", false},
        {"log left", "PRAGMA journal_mode = WAL", true},
    };
    for (const auto& [journal, mode, isKilled] : journals) {
        SCOPED_TRACE(journal);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(other), &database), SQLITE_OK);
        // The last connection to close normally moves the log into the database and deletes it;
        // with this set the log stays, as after a kill.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isKilled ? 1 : 0, nullptr);
        for (const char* sql : {mode, "CREATE TABLE bookmarks (url TEXT)", "INSERT INTO bookmarks VALUES ('a')"})
            ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(database);
        sqlite3_close(database);
        // The store's name is now a link to the other program's database, so opening it plainly
        // would write there.
        ASSERT_TRUE(QFile::link(other, File));
        // The log's index is shared memory that every reader marks: only whether it is there is the program's.
        const auto otherFiles = [&other] {
            return std::tuple(ReadFile(other, 64 << 20), ReadFile(other + "-wal", 64 << 20),
                              QFileInfo::exists(other + "-shm"));
        };
        const auto before = otherFiles();

        Prefs::Open(File);
        EXPECT_TRUE(Prefs::WasSetAside());
        Prefs::Set("won", 2);
        EXPECT_TRUE(Prefs::Sync());
        Prefs::Close();
        Prefs::Open(File);
        // Read after a reopen, so the value came from the new file beside the link and not from
        // memory.
        EXPECT_EQ(Prefs::GetInt("won"), 2);
        Prefs::Close();

        EXPECT_EQ(otherFiles(), before);
        // The link itself was renamed, and still points to the untouched database.
        EXPECT_EQ(QFileInfo(File + ".damaged").symLinkTarget(), other);
        EXPECT_TRUE(QFileInfo(File).isFile() && !QFileInfo(File).isSymLink());
        // Clears both databases and their companions, since the next round creates the bookmarks
        // table anew.
        for (const QString& file : QDir(Folder.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(Folder.filePath(file));
    }
}

TEST_F(Store, KeepsAFileThatIsOnlyBusyOrUnreadable)
{
    Prefs::Open(File);
    Prefs::Set("key", 1);
    Prefs::Close();

    // What another program does to the file meanwhile, and how it leaves it again.
    const std::vector<std::tuple<const char*, const char*, const char*>> holds{
        {"busy", "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", "ROLLBACK"},
    };
    for (const auto& [hold, sql, undo] : holds) {
        SCOPED_TRACE(hold);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        // A lock says nothing about the content, so opening must fail with an error rather than
        // set a good file aside and start empty.
        EXPECT_THROW(Prefs::Open(File), std::runtime_error);
        EXPECT_FALSE(QFile::exists(File + ".damaged"));
        EXPECT_EQ(sqlite3_exec(other, undo, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        // In exclusive locking mode a connection keeps its lock after the rollback; closing it is
        // what lets the file go.
        sqlite3_close(other);

        Prefs::Open(File);
        EXPECT_EQ(Prefs::GetInt("key"), 1);
        Prefs::Close();
    }
}

TEST_F(Store, TellsOnceEachTimeSavingStopsWhyItStoppedAndSavesWhenTheDiskTakesWritesAgain)
{
    std::vector<Refusal> told;
    Prefs::OnSavingStopped([&told](Refusal cause) { told.push_back(cause); });
    // Declared after told, so it runs first: the fixture's Close comes later still and must not
    // call into a vector that is gone.
    const auto forget = qScopeGuard([] { Prefs::OnSavingStopped(nullptr); });
    Prefs::Open(File);
    WriteFaults::Arm(1, true);
    Prefs::Set("first", 1);
    EXPECT_FALSE(Prefs::Commit());
    Prefs::Set("second", 2);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Sync());
    // Three refusals in a row are one stop and are told once.
    EXPECT_THAT(told, testing::ElementsAre(Refusal::Full));

    WriteFaults::Disarm();
    // A write that succeeds ends the stop, so the next refusal counts as a new one even though the
    // game never restarted.
    EXPECT_TRUE(Prefs::Sync());
    // Another program now holds the file: a new stop, with a cause of its own.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::Set("third", 3);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::LastRefusal(), Refusal::InUse);
    // Closing rolls back the open transaction and frees the file, and the value held back in
    // memory lands with the next Commit.
    sqlite3_close(other);
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_THAT(told, testing::ElementsAre(Refusal::Full, Refusal::InUse));

    WriteFaults::Arm(1, true);
    // Everything has landed by now, so closing on a refusing disk loses nothing and tells nothing:
    // the count stays at two.
    Prefs::Close();
    WriteFaults::Disarm();
    Prefs::Open(File);
    EXPECT_EQ(Prefs::GetInt("first"), 1);
    EXPECT_EQ(Prefs::GetInt("second"), 2);
    EXPECT_EQ(Prefs::GetInt("third"), 3);
    EXPECT_EQ(told.size(), 2);
}

TEST_F(Store, ASyncedWriteIsInTheStoreItselfAndNotOnlyInItsLog)
{
    // What a power cut may leave: the store without the log's unsynced tail.
    const auto storeAlone = [this] {
        const QString copy = Folder.filePath("copy.sqlite");
        // QFile::copy does not overwrite, so without this the second call would read the first
        // copy again.
        QFile::remove(copy);
        QFile::copy(File, copy);
        // Only the main file was copied, without its log, so a row that is still in the log is not
        // found.
        return PrefsFile(copy).ReadAll().contains("key");
    };
    Prefs::Open(File);
    Prefs::Set("key", 1);
    ASSERT_TRUE(Prefs::Commit());
    // The row is committed but so far stands in the log alone; Sync is what moves it.
    EXPECT_FALSE(storeAlone());
    ASSERT_TRUE(Prefs::Sync());
    EXPECT_TRUE(storeAlone());
}

TEST_F(Store, HoldsAllOrNoneOfAFramesWritesAfterAKill)
{
    constexpr int Keys = 200;
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> firstCommit{};
        // The pipe carries no bytes: its closing tells the parent that the first commit is done.
        ASSERT_EQ(pipe(firstCommit.data()), 0);
        // The store is closed at this point in every round, as an SQLite connection must not be
        // carried across a fork.
        const pid_t writer = fork();
        if (writer == 0) {
            Prefs::Open(File);
            for (int frame = 1;; ++frame) {
                // Every key gets the same text within a frame, frame 3 being "3" a hundred times,
                // so a mix of two frames shows as unequal values.
                for (int key = 0; key < Keys; ++key)
                    Prefs::Set(QString::number(key), QString::number(frame).repeated(100));
                Prefs::Commit();
                close(firstCommit[1]);
                // Later frames then close -1, which merely fails, instead of a number that may by
                // then belong to the store's own file.
                firstCommit[1] = -1;
            }
        }
        // The parent's own copy of the writing end would keep the read below waiting for ever.
        close(firstCommit[1]);
        char nothing = 0;
        ASSERT_EQ(read(firstCommit[0], &nothing, 1), 0);
        close(firstCommit[0]);
        // Kills from 0 to 7.7 ms after the first commit, 0.7 ms later each round, to hit different
        // points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone and its locks with it, before the store is opened
        // here.
        waitpid(writer, nullptr, 0);

        Prefs::Open(File);
        ASSERT_TRUE(Prefs::HasKey("0"));
        for (int key = 1; key < Keys; ++key)
            ASSERT_EQ(Prefs::GetString(QString::number(key)), Prefs::GetString("0"));
        Prefs::Close();
    }
}

TEST_F(Store, SavesIntoATableWithAColumnMoreAndSQLitesOwnStatistics)
{
    // As another version of the game, or a look at the file with SQLite's own tools, might leave it.
    Prefs::Open(File);
    Prefs::Set("kept", 1);
    Prefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
    // The new column has a default, so inserts may leave it out, unlike the NOT NULL one that gets
    // a store set aside. ANALYZE adds a table of SQLite's own, which must not pass for another
    // program's.
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE prefs ADD COLUMN updated INTEGER DEFAULT 0; ANALYZE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    Prefs::Open(File);
    EXPECT_FALSE(Prefs::WasSetAside());
    Prefs::Set("won", 2);
    // An insert that gave two values without naming their columns would fail on this table of
    // three.
    EXPECT_TRUE(Prefs::Commit());
    Prefs::Close();
    Prefs::Open(File);
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    EXPECT_EQ(Prefs::GetInt("won"), 2);
}

TEST_F(Store, SetsAsideAPipeInPlaceOfItsLogWithoutWaitingForIt)
{
    Prefs::Open(File);
    Prefs::Set("kept", 1);
    Prefs::Close();
    for (const char* companion : {"-wal", "-shm"}) {
        SCOPED_TRACE(companion);
        // Clears what the last round left, as mkfifo fails on a name that is taken. The child
        // never closes its store, so its own value may go with the log; only "kept" is checked.
        for (const char* left : {"-wal", "-shm"})
            QFile::remove(File + left);
        ASSERT_EQ(mkfifo(qPrintable(File + companion), 0600), 0);
        // A start that waits for the pipe is ended, and fails the test.
        const pid_t start = fork();
        if (start == 0) {
            alarm(10);
            try {
                Prefs::Open(File);
                Prefs::Set("won", 2);
                // Leaves without destructors, which would remove the folder under the parent.
                _exit(Prefs::Commit() && Prefs::GetInt("kept") == 1 ? 0 : 1);
            } catch (const std::runtime_error&) {
                _exit(1);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(start, &status, 0), start);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(QFileInfo(File + companion + ".damaged").exists());
        // The place may be empty or hold a new ordinary file, but no longer the pipe.
        EXPECT_FALSE(QFileInfo(File + companion).exists() && !QFileInfo(File + companion).isFile());
        QFile::remove(File + companion + ".damaged");
    }
}

TEST_F(Store, WritesNothingWhereALinkInPlaceOfTheStoreOrItsLogPoints)
{
    // Another program's file, and a place where none is yet.
    const QString elsewhere = Folder.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString theirs = elsewhere + "/notes.txt";
    ASSERT_TRUE(ReplaceFile(theirs, "the player's own notes"));
    // Link is the ending added to the store's name, and an empty one means the store itself. In
    // that row the target does not exist, and an open that followed the link would create it.
    const struct {
        const char* Link;
        QString Target;
    } links[] = {
        {"", elsewhere + "/nothing.sqlite"},
        {"-wal", theirs},
        {"-shm", theirs},
    };
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(target.toStdString() + " as " + link);
        Prefs::Open(File);
        Prefs::Set("kept", 1);
        Prefs::Close();
        // The store has to make way only when the link takes its own name; in the other rounds it
        // stays and its log or index is replaced.
        if (*link == '\0')
            QFile::remove(File);
        for (const char* left : {"-wal", "-shm"})
            QFile::remove(File + left);
        ASSERT_TRUE(QFile::link(target, File + link));

        Prefs::Open(File);
        Prefs::Set("won", 2);
        EXPECT_TRUE(Prefs::Commit());
        EXPECT_TRUE(Prefs::Sync());
        Prefs::Close();
        EXPECT_FALSE(QFileInfo::exists(elsewhere + "/nothing.sqlite"));
        EXPECT_EQ(Platform::ReadFile(theirs, 1 << 10), "the player's own notes");
        // The link was moved aside rather than followed or copied, so it still names its target.
        EXPECT_EQ(QFileInfo(File + link + ".damaged").symLinkTarget(), target);
        Prefs::Open(File);
        EXPECT_EQ(Prefs::GetInt("won"), 2);
        Prefs::Close();
        QFile::remove(File + link + ".damaged");
    }
}

TEST_F(Store, SavesAgainOnceTheRightToWriteIsGivenBackAfterAStartWithout)
{
    // Plays three starts: one that may write, one on a read-only file, and one with the right
    // given back. The middle one must leave nothing behind that stops the last from saving. Root
    // is not bound by file modes, so this too runs through PlayAsNobody.
    const auto play = [this] {
        Prefs::Open(File);
        Prefs::Set("kept", 1);
        Prefs::Close();
        chmod(qPrintable(File), 0444);
        Prefs::Open(File);
        Prefs::Set("lost", 1);
        // The commit fails with its own cause, yet the open before it succeeded, so a read-only
        // store can still be read.
        const bool wasRefused = !Prefs::Commit() && Prefs::LastRefusal() == Refusal::ReadOnly;
        Prefs::Close();
        chmod(qPrintable(File), 0644);
        Prefs::Open(File);
        Prefs::Set("won", 2);
        const bool saves = Prefs::Commit();
        Prefs::Close();
        Prefs::Open(File);
        return wasRefused && saves && Prefs::GetInt("kept") == 1 && Prefs::GetInt("won") == 2;
    };
    PlayAsNobody(Folder.path(), play);
}

TEST_F(Store, OpensAStoreWhoseNameIsLongerThanSQLiteTakes)
{
    // SQLite takes a name of up to 512 bytes, yet its journal's and its log's names are longer by their endings.
    const QString name = "/prefs.sqlite";
    // The endings are "-journal" and "-wal", of 8 and 4 bytes. At 505 the journal's name is 513
    // bytes while the log's is 509; at 509 the log's reaches 513 too, and at 700 the store's own
    // name is past the limit.
    for (const int length : {505, 506, 507, 508, 509, 510, 511, 512, 700}) {
        SCOPED_TRACE(length);
        // The canonical path, since a link within the temporary path would resolve to a name of
        // another length.
        QString folder = QDir(Folder.path()).canonicalPath() + "/" + QString::number(length);
        // Adds folders until the name has exactly the wanted length. With 100 bytes missing, a
        // slash and 50 letters leave 49, and a slash and 48 letters fill them. Splitting only
        // above 62 leaves at least 12 for the last folder, so it never gets an empty name.
        for (qsizetype left = length - folder.size() - name.size(); left > 0;
             left = length - folder.size() - name.size())
            folder += "/" + QString(left > 62 ? 50 : left - 1, 'f');
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + name;
        // SQLite's limit counts bytes, so the encoded name is measured, not its characters.
        ASSERT_EQ(QFile::encodeName(file).size(), length);
        // A name that SQLite refuses throws, at every start.
        const auto play = [&file] {
            Prefs::Open(file);
            Prefs::Set("won", 2);
            EXPECT_TRUE(Prefs::Sync());
            Prefs::Close();

            EXPECT_TRUE(QFileInfo(file).isFile());
            Prefs::Open(file);
            EXPECT_EQ(Prefs::GetInt("won"), 2);
            EXPECT_FALSE(Prefs::WasSetAside());
            Prefs::Close();
        };
        // A throw is reported with its length, and the remaining lengths are still tried.
        EXPECT_NO_THROW(play());
    }
}

TEST_F(Store, WritesHeldUpByAnotherProgramWaitAtMostOnceAndLandWhenItLetsGo)
{
    struct Hold {
        const char* Name;
        const char* Sql;
        /// A reader keeps out only the sync, which must wait until no one reads an older state of the file.
        bool Commits;
    };
    const Hold holds[]{
        {"writer", "BEGIN EXCLUSIVE", false},
        {"reader", "BEGIN; SELECT count(*) FROM prefs", true},
    };
    for (const auto& [hold, sql, commits] : holds) {
        SCOPED_TRACE(hold);
        std::vector<Refusal> told;
        Prefs::OnSavingStopped([&told](Refusal cause) { told.push_back(cause); });
        const auto forget = qScopeGuard([] { Prefs::OnSavingStopped(nullptr); });
        Prefs::Open(File);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);

        // The first write waits as long as a brief read takes; once the store is known held, no frame waits again.
        const int before = PrefsFile::LockWaits();
        Prefs::Set("frame", 0);
        EXPECT_EQ(Prefs::Commit(), commits);
        EXPECT_FALSE(Prefs::Sync());
        // The counter is shared by the whole process and never reset here, so only differences
        // between readings mean anything.
        const int waited = PrefsFile::LockWaits();
        EXPECT_GT(waited, before);
        for (int frame = 1; frame <= 20; ++frame) {
            Prefs::Set("frame", frame);
            EXPECT_EQ(Prefs::Commit(), commits);
            EXPECT_FALSE(Prefs::Sync());
        }
        // Forty more attempts have added no wait: a store known to be held is tried without
        // waiting.
        EXPECT_EQ(PrefsFile::LockWaits(), waited);
        // The reader lets every commit land, so no stop is told although each Sync fails; the
        // writer causes a single one for all its refusals.
        EXPECT_EQ(told, commits ? std::vector<Refusal>() : std::vector{Refusal::InUse});

        sqlite3_close(other);
        // One Sync after the release brings in whatever was held back, up to the last frame's 20.
        EXPECT_TRUE(Prefs::Sync());
        Prefs::Close();
        Prefs::Open(File);
        EXPECT_EQ(Prefs::GetInt("frame"), 20);
        Prefs::Close();
    }
}

TEST_F(Store, CountsAnEditionForEachCommitThatLandsAndKeepsItWithTheRows)
{
    // Made without an edition, so the file counts as 0.
    StoreOfShape(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO prefs VALUES ('old', 1)");
    Prefs::Open(File);
    EXPECT_EQ(Prefs::Edition(), 0) << "a store of an older version";
    Prefs::Set("a", 1);
    Prefs::Set("b", 1);
    // Edition is that of the values in memory: two changes before a commit make one step, from 0
    // to 1, while StoredEdition waits for the commit.
    EXPECT_EQ(Prefs::Edition(), 1);
    EXPECT_EQ(Prefs::StoredEdition(), 0);
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_TRUE(Prefs::Commit());
    Prefs::DeleteKey("absent");
    // The second Commit had nothing to write and the deleted key was never there, so neither
    // counts.
    EXPECT_EQ(Prefs::StoredEdition(), 1);

    // Held up, the changes stay of one edition, and a quit leaves the file at the last that landed.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
    // Takes the write lock but still lets others read, so commits are refused while the file stays
    // readable.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* key : {"c", "d"}) {
        Prefs::Set(key, 1);
        EXPECT_FALSE(Prefs::Commit());
        EXPECT_EQ(Prefs::Edition(), 2);
    }
    // Closed while the lock is held, so "c" and "d" never reach the file and the next open finds
    // edition 1.
    Prefs::Close();
    sqlite3_close(other);
    Prefs::Open(File);
    EXPECT_EQ(Prefs::Edition(), 1);
    EXPECT_FALSE(Prefs::HasKey("c"));

    // Made newer than another copy, the store commits that edition even with no row changed.
    Prefs::Supersede(5);
    // One more than the copy's 5, although the store itself stood at 1.
    EXPECT_EQ(Prefs::Edition(), 6);
    EXPECT_TRUE(Prefs::Commit());
    Prefs::Close();
    Prefs::Open(File);
    EXPECT_EQ(Prefs::StoredEdition(), 6);
    EXPECT_EQ(Prefs::GetInt("b"), 1);
}

TEST_F(Store, CountsOnFromOnePastTheMostThatTheFileHolds)
{
    constexpr int Most = std::numeric_limits<int>::max();
    StoreOfShape(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; PRAGMA user_version = 2147483646");
    Prefs::Open(File);
    // The file starts one short of the largest int. The count reaches that, then goes on at 1,
    // passing over 0, which stands for no edition.
    for (const int next : {Most, 1, 2}) {
        Prefs::Set("frame", next);
        EXPECT_EQ(Prefs::Edition(), next);
        EXPECT_TRUE(Prefs::Commit());
        EXPECT_EQ(Prefs::StoredEdition(), next);
    }
    Prefs::Close();
    Prefs::Open(File);
    EXPECT_EQ(Prefs::StoredEdition(), 2);

    // Already later than a copy at the end, and made later than one.
    Prefs::Supersede(Most);
    // 2 lies two steps past Most round the end, so it is already later and stays.
    EXPECT_EQ(Prefs::Edition(), 2);
    Prefs::Supersede(2);
    // An equal edition is not a later one, so it moves on to 3.
    EXPECT_EQ(Prefs::Edition(), 3);
    Prefs::Close();

    // Held at the end, the values in memory go on from 1, and are still the later ones.
    StoreOfShape("PRAGMA user_version = 2147483647");
    Prefs::Open(File);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(File), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::Set("frame", 3);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::Edition(), 1);
    // Plain comparison would call 1 the older of the two and prefer the file's values over the
    // newer ones in memory.
    EXPECT_TRUE(Prefs::IsLater(Prefs::Edition(), Prefs::StoredEdition()));
    Prefs::Close();
    sqlite3_close(other);
    Prefs::Open(File);
    // The refused commit left the file's own count untouched.
    EXPECT_EQ(Prefs::StoredEdition(), Most);

    // Later is less than half the count ahead, round the end; none is later than nothing, and anything than none.
    const std::tuple<int, int, bool> weighed[]{
        {2, 1, true},  {1, 2, false},       {1, Most, true},          {Most, 1, false},
        {5, 5, false}, {Most / 2, 1, true}, {Most / 2 + 2, 1, false}, {3, 0, true},
        {0, 3, false}, {0, 0, false},
    };
    // The count runs over Most values, of which half is 1073741823.5. Most / 2 is 1073741822 ahead
    // of 1 and so later; Most / 2 + 2 is 1073741824 ahead, past the half, and so not.
    for (const auto& [edition, than, isLater] : weighed)
        EXPECT_EQ(Prefs::IsLater(edition, than), isLater) << edition << " after " << than;
}

} // namespace
