#include "journeys/endurance/wanderer.h"
#include "platform/data/files.h"

#include <QScopeGuard>

#include <sched.h>
#include <sys/mount.h>

#include <cstring>
#include <fstream>

namespace {

const QString Succeeded = "خرید با موفقیت انجام شد";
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

TEST(FullDiskJourney, APurchaseOnAFullDiskIsNeitherLostNorGivenTwice)
{
    const QTemporaryDir server;
    const QTemporaryDir disk;
    // A mount namespace of this process's own, which its children share, so that the machine never sees the disk.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", qPrintable(disk.path()), "tmpfs", 0, "size=16m") != 0)
        GTEST_SKIP() << "No small filesystem of its own can be mounted here (it takes root): "
                     << std::strerror(errno);
    const auto unmount = qScopeGuard([&disk] { umount2(qPrintable(disk.path()), MNT_DETACH); });

    // The player's data folder is made on the small disk, and the server keeps its own elsewhere.
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", disk.path().toLocal8Bit());
    Player player({.ServerFolder = server.path()});
    qputenv("TMPDIR", temporary);
    ASSERT_TRUE(player.DataFolder().startsWith(disk.path()));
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
        const auto makeRoom = FillTheDisk(disk.path());
        // The store cannot write the sale down either, so it charges nothing.
        EXPECT_TRUE(wanderer.Follow({"menu.shop", "shop.buy.2", "sheet.pay"}));
        player.UntilText("خطا در پرداخت");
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
    EXPECT_EQ(Platform::ReadFile(player.DataFolder() + "/simulated-store.json"), "[]");
}

} // namespace
