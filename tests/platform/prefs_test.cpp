#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/write_faults.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

using namespace Platform;

class Store : public testing::Test {
protected:
    ~Store() override { Prefs::Close(); }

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
    Prefs::Commit();
    Prefs::DeleteKey("gone");
    Prefs::Close();

    Prefs::Open(File);
    EXPECT_EQ(Prefs::Get("int"), Prefs::Value(5));
    EXPECT_EQ(Prefs::Get("float"), Prefs::Value(1.0F));
    EXPECT_EQ(Prefs::Get("empty"), Prefs::Value(QString()));
    EXPECT_EQ(Prefs::GetString("text"), "5");
    EXPECT_EQ(Prefs::GetInt("text", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Store, SetsADamagedFileAsideAndStartsEmpty)
{
    const QByteArray rubbish(4096, 'x');
    ReplaceFile(File, rubbish);

    Prefs::Open(File);
    Prefs::Set("key", 1);
    Prefs::Close();
    Prefs::Open(File);
    EXPECT_EQ(Prefs::GetInt("key"), 1);
    EXPECT_EQ(ReadFile(File + ".damaged"), rubbish);
}

TEST_F(Store, TellsOnceThatSavingStoppedAndSavesWhenTheDiskTakesWritesAgain)
{
    int told = 0;
    Prefs::OnSavingStopped([&told] { ++told; });
    const auto forget = qScopeGuard([] { Prefs::OnSavingStopped(nullptr); });
    Prefs::Open(File);
    WriteFaults::Arm(1, true);
    Prefs::Set("first", 1);
    EXPECT_FALSE(Prefs::Commit());
    Prefs::Set("second", 2);
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_FALSE(Prefs::Sync());
    EXPECT_EQ(told, 1);

    WriteFaults::Disarm();
    EXPECT_TRUE(Prefs::Sync());
    WriteFaults::Arm(1, true);
    Prefs::Close();
    WriteFaults::Disarm();
    Prefs::Open(File);
    EXPECT_EQ(Prefs::GetInt("first"), 1);
    EXPECT_EQ(Prefs::GetInt("second"), 2);
    EXPECT_EQ(told, 1);
}

TEST_F(Store, HoldsAllOrNoneOfAFramesWritesAfterAKill)
{
    constexpr int Keys = 200;
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> firstCommit{};
        ASSERT_EQ(pipe(firstCommit.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Prefs::Open(File);
            for (int frame = 1;; ++frame) {
                for (int key = 0; key < Keys; ++key)
                    Prefs::Set(QString::number(key), QString::number(frame).repeated(100));
                Prefs::Commit();
                close(firstCommit[1]);
                firstCommit[1] = -1;
            }
        }
        close(firstCommit[1]);
        char nothing = 0;
        ASSERT_EQ(read(firstCommit[0], &nothing, 1), 0);
        close(firstCommit[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Prefs::Open(File);
        ASSERT_TRUE(Prefs::HasKey("0"));
        for (int key = 1; key < Keys; ++key)
            ASSERT_EQ(Prefs::GetString(QString::number(key)), Prefs::GetString("0"));
        Prefs::Close();
    }
}

} // namespace
