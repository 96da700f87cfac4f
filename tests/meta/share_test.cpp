/*
 * Shares the game and its levels through replaced ports and inspects the texts, pictures and links
 * that come out. Calls go in through GameSettings, GameSocial or GameShare, and what would reach
 * the device's share sheet or link handler is recorded instead.
 */
#include "meta/settings/game_settings.h"
#include "meta/share/game_share.h"
#include "meta/share/game_social.h"
#include "platform/data/prefs.h"
#include "platform/device/port.h"
#include "platform/services/links.h"
#include "support/sandbox_test.h"

#include <QDir>

namespace {

using namespace Platform;
using Game::Share::Target;
using testing::ElementsAre;
using testing::SizeIs;

struct RecordingSheet : ShareSheetPort {
    bool Show(const ShareRequest& request) override
    {
        Shown.push_back(request);
        return true;
    }

    std::vector<ShareRequest> Shown;
};

/// There is no remote configuration here, so the share text is empty.
class Sharing : public SandboxTest {
protected:
    Sharing() { Show("Item { anchors.fill: parent; GameShare {} GameSocial { socialPanel: Item {} } }"); }

    // Members are initialised before the constructor's body runs, so the recording sheet is in
    // place when the items are created.
    const std::vector<ShareRequest>& Shown = Port<ShareSheetPort>::Install<RecordingSheet>().Shown;
};

TEST_F(Sharing, AChallengeCodeGoesBeforeTheBuiltInTextAndOnlyOnce)
{
    const QString builtIn = "ببین این بازی خیلی چالشی و باحاله 😍، حتما دانلودش کن.\n\nاینم لینک دانلودش:";
    // The code is used up by the first share: the second text consists of the built-in words and
    // the download address.
    GameSettings::GameFriendsSahre("K7Q2");
    GameSocial::Core->WhatsApp();
    Wait(1s);
    GameSettings::GameSahre();
    GameSocial::Core->MoreApps();
    Wait(1s);

    ASSERT_THAT(Shown, SizeIs(2));
    EXPECT_TRUE(Shown[0].Text.startsWith("کد ورود K7Q2 "));
    EXPECT_TRUE(Shown[0].Text.contains("😍\n" + builtIn));
    EXPECT_EQ(Shown[0].Package, "com.whatsapp");
    EXPECT_EQ(Shown[1].Text, builtIn + "https://velmorinta.example/download");
}

TEST_F(Sharing, ASecondTapDoesNotShareTheScreenAgain)
{
    GameSocial::Open(GameSocial::Kind::Level);
    GameSocial::Core->Telegram();
    // The wait lets the first share finish, so the second tap is refused even though nothing is in
    // progress.
    Wait(3s);
    GameSocial::Core->Telegram();
    Wait(1s);
    EXPECT_THAT(Shown, SizeIs(1));
}

TEST_F(Sharing, APictureThatCannotBeWrittenSharesNothing)
{
    Await(GameShare::Core->ShareLevel(Target::AllApp));
    // The second picture would be written to GameLogo2.png, and a folder of that name makes the
    // write fail. An unknown logo name is the other way to end up without a picture. Neither
    // raises the ShareFriends count.
    ASSERT_TRUE(QDir(Folder.path()).mkdir("GameLogo2.png"));
    Await(GameShare::Core->ShareLevel(Target::AllApp));
    Await(GameShare::Core->ShareGame(Target::AllApp, "NoSuchLogo"));

    EXPECT_THAT(Shown, SizeIs(1));
    EXPECT_EQ(Prefs::GetInt("ShareFriends"), 1);
}

TEST_F(Sharing, AnotherLogoLeavesNoOldCaptureBehind)
{
    Await(GameShare::Core->ShareLevel(Target::AllApp));
    Await(GameShare::Core->ShareGame(Target::AllApp, "StoryLogo"));
    Await(GameShare::Core->ShareLevel(Target::AllApp));
    // After the change of logo the captures under the earlier name are gone.
    EXPECT_THAT(QDir(Folder.path()).entryList({"*.png"}), ElementsAre("StoryLogo.png", "StoryLogo2.png"));
}

TEST_F(Sharing, RemoteTextCannotAddFieldsToALink)
{
    struct Links : LinksPort {
        void Open(const QString& url) override { Opened << url; }
        QStringList Opened;
    };
    const Links& links = Port<LinksPort>::Install<Links>();

    Game::Share::GameShare share;
    share.GameName = "A&B";
    share.Setup();
    // Text and address are joined by a space and then encoded, so the & and = cannot start a cc
    // field of their own.
    share.Update("x&cc=y", "z");
    share.Sms();
    share.Email();
    EXPECT_THAT(links.Opened, ElementsAre("sms:?body=x%26cc%3Dy%20z", "mailto:?subject=A%26B&body=x%26cc%3Dy%20z"));
}

} // namespace
