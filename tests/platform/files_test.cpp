#include "platform/data/files.h"
#include "platform/data/write_faults.h"
#include "support/full_disk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using namespace Platform;

TEST(Files, AWriteThatTheDiskRefusesSaysSoAndLeavesTheOldFileWhole)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("ledger.json");
    ASSERT_TRUE(ReplaceFile(file, "old"));

    // Small enough to wait in a buffer until the flush.
    const QByteArray written(100, 'x');
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "A full disk" : "A refused write");
        {
            const auto makeRoom = isFull ? std::optional(FillTheDisk()) : std::nullopt;
            if (!isFull)
                WriteFaults::Arm(1, false);
            EXPECT_FALSE(ReplaceFile(file, written));
        }
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("ledger.json"));
    }
    EXPECT_TRUE(ReplaceFile(file, written));
    EXPECT_EQ(ReadFile(file), written);
}

} // namespace
