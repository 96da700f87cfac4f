#include "platform/data/files.h"
#include "support/player.h"

#include <QCoreApplication>

namespace {

using Platform::ReadFile;
using testing::HasSubstr;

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
    Player other;
    other.Launch();
    const QTemporaryDir folder;
    Platform::ReplaceFile(folder.filePath("cut.json"), "{");
    Platform::ReplaceFile(folder.filePath("typed.json"), R"({"Hosts": 5})");

    const std::vector<std::pair<QStringList, std::string>> cases{
        {{"--nonsense"}, "Unknown option"},
        {{"--data", folder.path(), "--settings", folder.filePath("absent.json")}, "cannot be read"},
        {{"--data", folder.path(), "--settings", folder.filePath("cut.json")}, "not a JSON object"},
        {{"--data", folder.path(), "--settings", folder.filePath("typed.json")}, "Hosts"},
        {{"--data", folder.filePath("cut.json/below")}, "not writable"},
        {{"--data", other.DataFolder()}, "in use"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Ending ending = RunGame(arguments);
        EXPECT_NE(ending.Code, 0) << reason;
        EXPECT_THAT(ending.Errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(ending.Errors, '\n'), 1) << ending.Errors;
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
        return ReadFile(player.DataFolder() + "/shot.png").value();
    };
    EXPECT_TRUE(play() == play());
}

} // namespace
