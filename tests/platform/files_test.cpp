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
    enum Fault { FullDisk, RefusedWrite, RefusedFlush };
    for (const Fault fault : {FullDisk, RefusedWrite, RefusedFlush}) {
        SCOPED_TRACE(fault);
        {
            const auto makeRoom = fault == FullDisk ? std::optional(FillTheDisk()) : std::nullopt;
            if (fault == RefusedWrite)
                WriteFaults::Arm(1, false);
            WriteFaults::RefuseFlushes(fault == RefusedFlush);
            EXPECT_FALSE(ReplaceFile(file, written));
            WriteFaults::Disarm();
        }
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("ledger.json"));
    }
    EXPECT_TRUE(ReplaceFile(file, written));
    EXPECT_EQ(ReadFile(file), written);
}

} // namespace
