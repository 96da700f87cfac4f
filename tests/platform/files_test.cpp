/*
 * Checks the file layer against a disk and a folder that misbehave: refused writes, pipes and
 * folders where files should be, leftovers of unfinished writes, and files past their size bound.
 * ReplaceFile either puts the whole new content in place or leaves the old, and ReadFile gives
 * bytes or nothing. Reads that could block run in a forked child under an alarm, so a hang becomes
 * a failed test. Cases that depend on file permissions go through PlayAsNobody.
 */
#include "platform/audio/audio_clip.h"
#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/data/write_faults.h"
#include "platform/widgets/sprites.h"
#include "support/full_disk.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

using namespace Platform;

TEST(Files, AWriteThatTheDiskRefusesSaysSoAndLeavesTheOldFileWhole)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("ledger.json");
    ASSERT_TRUE(ReplaceFile(file, "old"));

    // Small enough to wait in a buffer until the flush.
    const QByteArray written(100, 'x');
    // The trace prints the fault as its number: 0 is the full disk, 1 the refused write, 2 the
    // refused flush.
    enum Fault { FullDisk, RefusedWrite, RefusedFlush };
    for (const Fault fault : {FullDisk, RefusedWrite, RefusedFlush}) {
        SCOPED_TRACE(fault);
        {
            // Held until the inner block closes, so the disk has room again before the checks and
            // the next fault.
            const auto makeRoom = fault == FullDisk ? std::optional(FillTheDisk()) : std::nullopt;
            if (fault == RefusedWrite)
                WriteFaults::Arm(1, false);
            WriteFaults::RefuseFlushes(fault == RefusedFlush);
            EXPECT_FALSE(ReplaceFile(file, written));
            WriteFaults::Disarm();
        }
        EXPECT_EQ(ReadFile(file, 64 << 20), "old");
        // The old content alone is not enough: a temporary file left beside it would show up in
        // this list.
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("ledger.json"));
    }
    EXPECT_TRUE(ReplaceFile(file, written));
    EXPECT_EQ(ReadFile(file, 64 << 20), written);
}

TEST(Files, ReadsOnlyAnOrdinaryFileAndNeverWaitsForAPipe)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("client-id");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder.filePath("a folder")));
    // A read that waits for the pipe's writer is ended, and fails the test.
    const pid_t reader = fork();
    if (reader == 0) {
        // The alarm's signal kills the child by default, so WIFEXITED is false in the parent after
        // a hang.
        alarm(10);
        // /dev/zero never ends, so a read to the end of it would not return. _exit skips
        // destructors, or the child would delete the temporary folder that the parent still uses.
        _exit(!ReadFile(pipe, 64 << 20) && !ReadFile(folder.filePath("a folder"), 64 << 20) &&
                      !ReadFile("/dev/zero", 64 << 20)
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(IsOtherThanAFile(pipe));
    EXPECT_TRUE(IsOtherThanAFile(folder.filePath("a folder")));
    ASSERT_TRUE(ReplaceFile(folder.filePath("file"), "x"));
    EXPECT_FALSE(IsOtherThanAFile(folder.filePath("file")));
    // A name with nothing behind it does not count as something other than a file.
    EXPECT_FALSE(IsOtherThanAFile(folder.filePath("none")));
}

TEST(Files, ContentThatBecomesAPipeIsReadAsNoneWithoutWaiting)
{
    // Files of the content folder are known by name once, and any of them may be something else by the time it is
    // read.
    const QTemporaryDir folder;
    // The files must be there when the folder is mounted, so that their names are known; the child
    // swaps them for pipes only after that.
    for (const char* name : {"picture.png", "drawing.svg", "sound.wav"})
        ASSERT_TRUE(ReplaceFile(folder.filePath(name), "x"));
    const pid_t reader = fork();
    if (reader == 0) {
        alarm(10);
        Resources::Mount(folder.path());
        // Exit code 2 tells a failed swap from code 1, a wrong read. The parent prints the raw
        // status, where Linux shows these as 512 and 256.
        for (const char* name : {"picture.png", "drawing.svg", "sound.wav"})
            if (!QFile::remove(folder.filePath(name)) || mkfifo(qPrintable(folder.filePath(name)), 0600) != 0)
                _exit(2);
        const bool isNone = Sprites::NaturalSize("picture").isEmpty() &&
                            Sprites::NaturalSize("drawing").isEmpty() && Clips::Length("sound") == Seconds();
        _exit(isNone ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(Files, RemovesOnlyTheGamesOwnUnfinishedWritesAndOnlyInTheFolderItself)
{
    const QTemporaryDir folder;
    // Of the form that ReplaceFile gives, yet of files that are not the game's.
    const QStringList kept{"thesis.part",
                           "notes.1.part",
                           "notes.0.3.part",
                           "thesis.docx.4242.1.part",
                           "Holiday.2024.12.part",
                           ".hidden.5.6.part",
                           "prefs.sqlite.7.1.part",
                           "GameLogo.jpg.7.1.part",
                           "Downloads/film.mkv.part",
                           "Downloads/film.mkv.1234.7.part",
                           "Downloads/database.bytes.1234.7.part",
                           "database.bytes"};
    // Each is a name that the game replaces, then two numbers, then the ending; the second number
    // may be negative. The kept list breaks this rule by one part at a time, such as a foreign
    // name, a missing number or a subfolder.
    const QStringList removed{"database.bytes.1234.7.part",    "client-id.99999.12.part",
                              "simulated-store.json.5.1.part", "simulated-notifications.json.5.2.part",
                              "GameLogo.png.77.3.part",        "StoryLogo12.png.77.-2147483648.part"};
    // Nothing here makes the Downloads folder, so ReplaceFile has to make a missing folder itself.
    for (const QString& name : kept + removed)
        ASSERT_TRUE(ReplaceFile(folder.filePath(name), "x")) << name.toStdString();

    RemoveUnfinishedWrites(folder.path(), OwnFiles::IsReplacedByName);
    QStringList left;
    // Without the Hidden flag the walk would pass over the kept dot file, and the comparison would
    // fail.
    for (QDirIterator walk(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         walk.hasNext();)
        left << QDir(folder.path()).relativeFilePath(walk.next());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

TEST(Files, ReadsNoFileLargerThanTheBoundOfItsKind)
{
    const QTemporaryDir folder;
    struct Row {
        const char* Name;
        qint64 Size;
        qint64 Bound;
    };
    // Sparse, so that a read without a bound would fill the memory rather than the disk.
    const std::vector<Row> rows{
        {"client-id", 32, 32},
        {"client-id", 33, 32},
        {"empty", 0, 0},
        {"database.bytes", 1LL << 30, 8 << 20},
        {"settings.json", 1 << 20, 1 << 20},
        {"settings.json", (1 << 20) + 1, 1 << 20},
    };
    // The bound itself is allowed: 32 bytes of 32 are read, 33 are refused, and 0 of 0 gives empty
    // bytes rather than nothing.
    for (const auto& [name, size, bound] : rows) {
        SCOPED_TRACE(testing::Message() << name << ' ' << size << " of " << bound);
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size));
        file.close();
        // Cleared so that the EFBIG seen below can only come from this read.
        errno = 0;
        const std::optional<QByteArray> bytes = ReadFile(file.fileName(), bound);
        if (size <= bound) {
            // The unwritten parts of a sparse file read as zeros.
            EXPECT_EQ(bytes, QByteArray(size, '\0'));
        } else {
            EXPECT_EQ(bytes, std::nullopt);
            EXPECT_EQ(errno, EFBIG);
        }
    }
    // A file whose size the system does not know says 0, and is bound all the same.
    EXPECT_THAT(ReadFile("/proc/self/status", 1 << 20).value_or(""), testing::HasSubstr("Name:"));
    // A check of the reported size alone would let this through, as 0 is under 10; the bytes have
    // to be counted while they are read.
    EXPECT_EQ(ReadFile("/proc/self/status", 10), std::nullopt);
    // Content is read by its own bound.
    QFile packed(folder.filePath("sound.wav"));
    ASSERT_TRUE(packed.open(QIODevice::WriteOnly) && packed.resize(Resources::MostBytes + 1));
    packed.close();
    Resources::Mount(folder.path());
    EXPECT_EQ(Resources::Bytes("sound"), std::nullopt);
}

TEST(Files, AnOrdinaryFileThatCannotBeReadIsStillAnOrdinaryFile)
{
    // The store's log, unreadable, stays as it is with what it holds rather than being set aside as something other
    // than a file.
    const QTemporaryDir folder;
    const QString store = folder.filePath("prefs.sqlite");
    // Gives true when the log is still an ordinary file in its own place and no copy was set
    // aside. Root reads a file of mode 0 all the same, hence the run through PlayAsNobody below.
    const auto play = [&store] {
        Prefs::Open(store);
        Prefs::Set("kept", 1);
        Prefs::Close();
        if (!ReplaceFile(store + "-wal", "the log's pages") || chmod(qPrintable(store + "-wal"), 0) != 0)
            return false;
        // Opening may throw over the unreadable log; only what becomes of the log counts here.
        try {
            Prefs::Open(store);
            Prefs::Close();
        } catch (const std::runtime_error&) {
        }
        return !IsOtherThanAFile(store + "-wal") && QFileInfo(store + "-wal").isFile() &&
               !QFileInfo::exists(store + "-wal.damaged");
    };
    PlayAsNobody(folder.path(), play);
}

} // namespace
