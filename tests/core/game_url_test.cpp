/*
 * Checks how a request walks its list of mirrors and how pictures are cached on disk. Urls gives
 * the same path on both mirrors, Make sets how one of them answers, and Requests counts the
 * attempts the sandbox recorded. The cache tests place leftovers, damaged files and links in the
 * sandbox's folders beforehand, then compare what is left of them.
 */
#include "core/url/game_url.h"
#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "support/folder_contents.h"
#include "support/sandbox_test.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace Game::URL;

class GameUrlTest : public SandboxTest {
protected:
    static QStringList Urls(const QString& path = "/privacy")
    {
        return {Platform::Settings::HttpUrl("MirrorA", path), Platform::Settings::HttpUrl("MirrorB", path)};
    }

    static Json Reply(int status, const char* body)
    {
        return {{"mode", "reply"}, {"status", status}, {"body", body}};
    }

    void Make(const char* mirror, Json fault)
    {
        // The fault names its mirror, so those for A and B can hold side by side.
        fault["mirror"] = mirror;
        Box.Server().Switch("fault", fault);
    }

    size_t Requests() { return Events().Matching("request").size(); }
};

TEST_F(GameUrlTest, WalksTheMirrorsAndKeepsTheLastBody)
{
    struct Case {
        Json A;
        Json B;
        QString Text;
        bool Succeeds;
    };
    const Json hang{{"mode", "hang"}};
    // A success ends the walk, and 304 counts as one although its text is empty. When both mirrors
    // fail the last body received is kept: a 404 with "a" followed by a hang gives "a". With no
    // body at all the text is null.
    for (const Case& test : std::vector<Case>{
             {Reply(200, "a"), Reply(200, "b"), "a", true},
             {Reply(404, "a"), Reply(200, "b"), "b", true},
             {hang, Reply(200, "b"), "b", true},
             {Reply(404, "a"), hang, "a", false},
             {Reply(404, "a"), Reply(500, "b"), "b", false},
             {Reply(304, ""), Reply(200, "b"), "", true},
             {hang, hang, QString(), false},
         }) {
        SCOPED_TRACE(test.A.dump() + test.B.dump());
        Make("A", test.A);
        Make("B", test.B);
        const GameURL request(4);
        // The empty address in front must be passed over without ending the walk or counting as a
        // failure.
        const QString text = Await(request.GET(QStringList{""} + Urls()), 9s);
        EXPECT_EQ(text, test.Text);
        // QString compares null and empty as equal, so the difference between no reply and an
        // empty one needs its own check.
        EXPECT_EQ(text.isNull(), test.Text.isNull());
        EXPECT_EQ(request.Succeeded(), test.Succeeds);
    }
}

TEST_F(GameUrlTest, MakesNoAttemptWithoutAnAddress)
{
    const GameURL request;
    EXPECT_TRUE(Await(request.GET(QStringList{"", "no address"})).isNull());
    // Nothing was tried, so nothing failed: the text is null, yet the request counts as succeeded.
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(Requests(), 0);
}

TEST_F(GameUrlTest, APostOutlivesItsRequestObject)
{
    Make("A", Reply(500, ""));
    Make("B", Reply(200, "done"));
    auto request = std::make_unique<GameURL>();
    request->AddForm("Name", "نام");
    // A field name can be used once; a second value throws and leaves the first in place.
    EXPECT_THROW(request->AddForm("Name", 2), std::invalid_argument);
    const Task<QString> reply = request->POST(Urls());
    // The post is still under way here and has to carry its own copy of the form, since the second
    // mirror is asked only after the first fails and must get the same fields.
    request.reset();

    EXPECT_EQ(Await(reply), "done");
    EXPECT_EQ(Events().Matching("request", {{"form", {{"Name", "نام"}}}}).size(), 2);
}

TEST_F(GameUrlTest, CachesOnlyRealPictures)
{
    const QStringList urls = Urls("/server/banners/contents/garden.jpg");
    const QString file = Folder.filePath("download/garden.jpg");
    GameURL request;
    request.TextureCache = GameURL::TextureCacheClass{};
    // What a killed game left of a write of a picture into the cache goes before anything is cached; a file of the
    // player's stays, whatever its name.
    const QStringList leftovers{"garden.jpg.4242.1.part", "Caravan.PNG.17.3.part", "photo.jpeg.5.2.part"};
    // These fall short of a leftover's form, which is a picture's name, two numbers and .part: the
    // first has no numbers, the next two no picture's extension, and the last two are hidden
    // files.
    const QStringList players{"garden.part", "thesis.docx.4242.1.part", "Holiday.2024.12.part", ".hidden.5.6.part",
                              ".hidden.png.5.6.part"};
    for (const QString& name : leftovers + players)
        ASSERT_TRUE(Platform::ReplaceFile(Folder.filePath("download/" + name), "half"));

    Box.Server().Switch("fault", {{"mode", "rubbish"}});
    EXPECT_FALSE(Await(request.GetTexture(urls)));
    EXPECT_FALSE(request.Succeeded());
    EXPECT_FALSE(QFile::exists(file));
    // Without QDir::Hidden the names that begin with a dot would not be listed.
    EXPECT_THAT(QDir(Folder.filePath("download")).entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAreArray(players));

    Make("B", {{"mode", "none"}});
    // A cached file that is no picture must be downloaded again, not returned.
    Platform::ReplaceFile(file, "damaged");
    const GameURLTexture downloaded = Await(request.GetTexture(urls)).value();
    EXPECT_TRUE(Platform::Sprites::NaturalSize(downloaded.Sprite).isValid());

    Events().Clear();
    const GameURLTexture cached = Await(request.GetTexture(urls)).value();
    EXPECT_EQ(cached.Texture.size(), downloaded.Texture.size());
    // A picture from the cache arrives without a sprite and without a request.
    EXPECT_EQ(cached.Sprite, "");
    EXPECT_EQ(Requests(), 0);
}

TEST_F(GameUrlTest, KeepsPicturesOnlyInAFolderOfItsOwn)
{
    // The cache's name links to a folder of the player's, which holds what a sweep or a write would take for the
    // game's; and one picture of the game's own cache links to a file of the player's.
    const QTemporaryDir players;
    for (const char* name : {"victim.1.2.part", "garden.jpg.1.2.part", "notes.txt"})
        ASSERT_TRUE(Platform::ReplaceFile(players.filePath(name), name));
    // Its size of 3 x 3 tells the player's picture from the downloaded one, so the test notices if
    // the cache reads through the link.
    QImage own(3, 3, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(players.filePath("garden.jpg"), "PNG"));
    ASSERT_TRUE(QFile::link(players.path(), Folder.filePath("download")));
    ASSERT_TRUE(QDir().mkpath(Folder.filePath("offers")));
    ASSERT_TRUE(QFile::link(players.filePath("garden.jpg"), Folder.filePath("offers/garden.jpg")));
    const auto before = FolderContents(players.path());

    // An empty cache name means the folder "download", which is itself a link here; "offers" is a
    // real folder with a linked picture in it.
    for (const QString& cache : {"", "offers"}) {
        SCOPED_TRACE(cache.toStdString());
        GameURL request;
        request.TextureCache = GameURL::TextureCacheClass{.Name = cache};
        const auto picture = Await(request.GetTexture(Urls("/server/banners/contents/garden.jpg")));
        ASSERT_TRUE(picture);
        EXPECT_NE(picture->Texture.size(), own.size());
        const QFileInfo cached(Folder.filePath((cache.isEmpty() ? "download" : cache) + "/garden.jpg"));
        EXPECT_TRUE(cached.isFile() && !cached.isSymLink() && !QImage(cached.filePath()).isNull());
    }
    EXPECT_EQ(FolderContents(players.path()), before);
    EXPECT_TRUE(QFileInfo(Folder.filePath("download")).isDir() &&
                !QFileInfo(Folder.filePath("download")).isSymLink());
    // The link is moved aside and still leads to the player's folder; a real folder takes its
    // place.
    EXPECT_EQ(QFileInfo(Folder.filePath("download.damaged")).symLinkTarget(), players.path());
}

// A reply that is no sound sends the request on to the next mirror, and an empty result means that
// neither had one.
TEST_F(GameUrlTest, TakesASoundFromTheFirstMirrorThatHasOne)
{
    Make("A", {{"mode", "rubbish"}});
    EXPECT_NE(Await(GameURL().GetAudio(Urls("/server/velmorinta/contents/sound/sound_phone"))), "");
    EXPECT_EQ(Await(GameURL().GetAudio(Urls("/absent"))), "");
}

} // namespace
