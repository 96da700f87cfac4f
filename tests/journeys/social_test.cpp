/*
 * Plays gift codes, sharing and pending notifications as a player would, by tapping named controls
 * of a driven game, and then checks saved values, logged events and files. Each test makes its own
 * Player, whose save carries over Quit, Kill and Restart within that test. For gifts, the server's
 * answer is set first, then the code is entered, then the reward window is taken. Error toasts are
 * waited out between codes, since a leftover one would satisfy the next wait for the same text.
 */
#include "journeys/setups.h"

#include <QDir>
#include <QImage>

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr auto GeneralError = "اشکالی پیش اومده!";

// Puts a fixed reply in place of what the server would say to gifts.php, so it has to be called
// before the code is entered. A later call puts a new body in place of the old one.
void AnswerGifts(Player& player, const Json& body)
{
    player.World("fault", {{"path", "gifts.php"}, {"mode", "reply"}, {"body", body}});
}

void EnterGiftCode(Player& player, const QString& code, const QString& button = "menu.gift")
{
    player.Tap(button);
    player.Wait(400ms);
    player.Input("dialog.input", code);
    player.Tap("dialog.verify");
}

// Returns a second after the window has gone, so that what the reward sets off can settle before a
// test reads the save.
void TakeReward(Player& player)
{
    player.Tap("reward.verify");
    player.UntilGone("reward.window");
    player.Wait(1s);
}

// Reads the event log anew on each call, so a result taken earlier does not grow with later
// requests.
std::vector<Json> GiftRequests(Player& player)
{
    return player.Events().Mentioning("request", "gifts.php");
}

/// Picks the target in the open share panel and sends; gives what reached the share sheet.
Json ShareTo(Player& player, const QString& target)
{
    player.Tap("share." + target);
    player.Tap("sheet.send");
    player.Wait(3s);
    // Takes the newest share event, so at least one must exist; after a share that failed, this
    // would give an older one.
    return player.Events().Matching("share").back();
}

TEST(GiftJourney, ACodeIsSentWithoutBlanksAndPaysWhatTheServerAnswers)
{
    Player player;
    player.Set("H_Letter", 4);
    StartAtMenu(player, 5);
    AnswerGifts(player, {{"Coins", 100}, {"Letter", 2}});

    EnterGiftCode(player, "AB CD12");
    TakeReward(player);
    // The save starts with 50 coins here: 50 + 100 = 150, and the second code makes it 250.
    // Letters go from 4 to 6.
    EXPECT_EQ(player.Get("Coins"), 150);
    EXPECT_EQ(player.Get("H_Letter"), 6);
    EXPECT_EQ(CountEvents(player, "GIFT_REWARD_ABCD12"), 1);

    AnswerGifts(player, {{"Coins", 100}});
    EnterGiftCode(player, "AB 12");
    TakeReward(player);
    EXPECT_EQ(player.Get("Coins"), 250);
    // Must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_THAT(GiftRequests(player), SizeIs(2));
    const Json request = GiftRequests(player).back();
    EXPECT_EQ(request["method"], "POST");
    // GameData is JSON held as text inside the form, so it is parsed a second time. The blank
    // typed in "AB 12" is gone.
    EXPECT_EQ(ParseJson(request["form"]["GameData"]).value()["Code"], "AB12");

    // Both codes are refused before a request is made: the count at the end of the test is still
    // the two from above.
    for (const QString code : {"abc", "AB1"}) {
        EnterGiftCode(player, code);
        player.UntilText(GeneralError);
        player.UntilGone("toast.text");
        EXPECT_EQ(CountEvents(player, "GIFT_ERROR_" + code), 1);
    }
    player.Tap("menu.gift");
    player.Tap("dialog.close");
    player.Wait(500ms);
    EXPECT_EQ(CountEvents(player, "GIFT_CLOSE"), 1);
    EXPECT_THAT(GiftRequests(player), SizeIs(2));
}

TEST(GiftJourney, AProductWaitsForAConnectionThatWasLost)
{
    Player player;
    StartAtMenu(player, 5);
    AnswerGifts(player, {{"Coins", 1}, {"ShopProduct", "p_16"}});
    EnterGiftCode(player, "BOTH");
    // The answer has to be in before the connection goes, so that only the product, and not the
    // code, meets the lost connection.
    player.Until("reward.verify");
    player.World("online", false);
    TakeReward(player);

    player.World("online", true);
    TakeReward(player);
    // 50 at the start and 1 from the gift leave 400 for the product, paid once the connection is
    // back.
    EXPECT_EQ(player.Get("Coins"), 451);
}

TEST(GiftJourney, AGiftWithoutCoinsPaysNothingAndAUsedOrEmptyOneSaysSo)
{
    Player player;
    StartAtMenu(player, 5);
    EnterGiftCode(player, "YALDA");
    TakeReward(player);
    EnterGiftCode(player, "YALDA");
    player.UntilText("این کد را قبلاً استفاده کرده‌ای");
    player.UntilGone("toast.text");
    // The first use adds 300 to the starting 50; the second adds nothing.
    EXPECT_EQ(player.Get("Coins"), 350);

    player.Tap("menu.play");
    SettleMenu(player);
    const Json letters = player.Get("H_Letter");
    // An answer without Coins is refused as a whole: the rings and letters it names must not be
    // paid either.
    AnswerGifts(player, {{"Rings", 3}, {"Letter", 2}});
    EnterGiftCode(player, "RINGS", "level.gift");
    player.UntilText(GeneralError);
    player.UntilGone("toast.text");
    EXPECT_FALSE(player.Sees("reward.window"));
    EXPECT_EQ(player.Get("Rings"), 20);
    EXPECT_EQ(player.Get("H_Letter"), letters);
    EXPECT_EQ(CountEvents(player, "GIFT_REWARD_NO_COINS_LEVEL_RINGS"), 1);
    EXPECT_EQ(CountEvents(player, "GIFT_ERROR_LEVEL_RINGS"), 1);

    AnswerGifts(player, {{"Coins", -5}, {"ShopProduct", "P_1"}});
    EnterGiftCode(player, "EMPTY", "level.gift");
    player.UntilText(GeneralError);
}

TEST(GiftJourney, AJumpAndAProductFollowTheCoins)
{
    Player player;
    StartAtMenu(player, 5);
    AnswerGifts(player, {{"Coins", 100}, {"GameLevel", 8}, {"ShopProduct", "p_1"}});
    EnterGiftCode(player, "ALLOFIT");
    player.Until("reward.verify");
    // The jump waits for the player to take the coins, so the record is still that of level 5
    // while the window is open.
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(5)));

    player.Tap("reward.verify");
    player.Wait(3s);
    EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(8)));
    TakeReward(player);
    // What is left after the starting 50 and the gift's 100 is the product's share, kept for the
    // sum after the restarts below.
    const int productCoins = player.Get("Coins").get<int>() - 150;
    EXPECT_GT(productCoins, 0);
    EXPECT_FALSE(player.Sees("dialog.verify"));
    EXPECT_EQ(CountEvents(player, "GIFT_ERROR_ALLOFIT"), 0);

    // The code is spent, so leaving before the window has closed must lose nothing.
    SettleMenu(player);
    AnswerGifts(player, {{"Coins", 100}, {"GameLevel", 9}, {"ShopProduct", "p_1"}});
    EnterGiftCode(player, "ANDQUIT");
    player.Until("reward.window");
    player.Wait(2s);
    player.Kill();
    // The first start must hand over what the kill cut off, and the second must not pay it again.
    // The sum is 50 + 100 + 100 coins and the product twice.
    for (int start = 0; start < 2; ++start) {
        player.Restart();
        player.Launch();
        SettleMenu(player);
        EXPECT_EQ(player.Get("LevelData"), Json(CampaignRecord(9)));
        EXPECT_EQ(player.Get("Coins"), 250 + 2 * productCoins);
        player.Quit();
    }
}

TEST(GiftJourney, TheUpdateGiftComesOnce)
{
    Player player;
    PutAtLevel(player, 12);
    player.Set("UpdateBonus", nullptr);
    player.Set("RegisterDate", "2025/03/03 13:37:10");
    player.Launch();
    player.UntilText("این هدیه برای توست");
    // The gift is marked as given while its window is still open, before the reward is taken.
    EXPECT_EQ(player.Get("UpdateBonus"), "Release100");
    TakeReward(player);
    EXPECT_EQ(player.Get("Coins"), 200);

    player.Quit();
    player.Restart();
    player.Launch();
    SettleMenu(player);
    EXPECT_EQ(CountEvents(player, "Update_Gift_v1.0.0"), 1);
}

TEST(ShareJourney, ThreeSharedCluesLeaveOnePicture)
{
    Player player;
    StartInLevel(player, 5);
    for (int share = 0; share < 3; ++share) {
        player.Tap("clue.share");
        EXPECT_EQ(ShareTo(player, "telegram")["package"], "org.telegram.messenger");
    }

    const QDir folder(player.DataFolder());
    // The picture's name carries the count of shares, so the third share must have removed the
    // pictures of the first two.
    EXPECT_THAT(folder.entryList({"*.png"}), ElementsAre("GameLogo3.png"));
    EXPECT_EQ(QImage(folder.filePath("GameLogo3.png")).size(), QSize(540, 960));
    EXPECT_EQ(player.Get("ShareScreen"), 3);
    EXPECT_EQ(player.Get("ShareFriends"), 3);
    EXPECT_EQ(CountEvents(player, "LEVEL_TELEGRAM"), 3);

    player.World("sharing", false);
    // Tapped step by step, as ShareTo would go on to a share sheet that does not come here. The
    // failed share is logged but not counted in ShareFriends.
    player.Tap("clue.share");
    player.Tap("share.sms");
    player.Wait(1s);
    EXPECT_EQ(CountEvents(player, "LEVEL_SMS_ERROR"), 1);
    EXPECT_EQ(player.Get("ShareFriends"), 3);
}

TEST(ShareJourney, TheInvitationAndTheSettingsSendTheLogo)
{
    Player player;
    PutAtLevel(player, 20);
    player.Set("InviteFriends", nullptr);
    player.Launch();
    player.Until("menu.busy");
    // Also ends when the menu is no longer busy, so an invitation that never comes fails at the
    // tap instead of looping forever.
    while (!player.CanTap("invite.ok") && player.Sees("menu.busy"))
        player.Wait(500ms);
    player.Tap("invite.ok");
    player.Wait(2s);
    EXPECT_TRUE(player.Sees("menu.busy"));
    player.Back();
    SettleMenu(player);
    EXPECT_EQ(CountEvents(player, "OPEN_INVITE"), 1);

    player.Tap("menu.settings");
    player.Tap("settings.share");
    const Json share = ShareTo(player, "email");
    EXPECT_EQ(share["file"], Json(player.DataFolder() + "/GameLogo.png"));
    EXPECT_EQ(share["package"], "");
    EXPECT_TRUE(share["text"].get<QString>().endsWith("! https://velmorinta.example/get"));
    EXPECT_EQ(CountEvents(player, "GAME_EMAIL"), 1);
}

TEST(ShareJourney, WrongAnswersBringThePromptAndThenItRests)
{
    Player player;
    PutAtLevel(player, 8);
    player.Set("AskFriendsTurorial", 1);
    player.Launch();
    SettleMenu(player);
    EnterLevel(player);
    player.Until("board.frame");
    player.Tap("clue.next");

    const auto typeWrongRow = [&player] {
        player.Do("keys ژژژژژژژ");
        player.Wait(1500ms);
    };
    typeWrongRow();
    EXPECT_FALSE(player.Sees("share.ask"));
    // Starts at 1 because one wrong row is already typed: the prompt has to come by the fifth at
    // the latest.
    for (int row = 1; row < 5 && !player.Sees("share.ask"); ++row)
        typeWrongRow();

    player.Tap("share.ask");
    player.Tap("share.close");
    EXPECT_EQ(CountEvents(player, "OPEN_LEVEL"), 1);
    player.Wait(500ms);
    typeWrongRow();
    EXPECT_FALSE(player.Sees("share.ask"));
}

TEST(NoticeJourney, TheUpdateNoticeWaitsOnlyWhileAnOutdatedGameIsAway)
{
    Player player;
    // Gives the ids in ascending order and keeps duplicates, so a notice scheduled twice would
    // show. Content that does not parse gives an empty set.
    const auto pendingIds = [&player] {
        QFile file(player.DataFolder() + "/simulated-notifications.json");
        file.open(QFile::ReadOnly);
        std::multiset<int> ids;
        for (const Json& notice : ParseJson(file.readAll()).value_or(Json()))
            ids.insert(notice["Id"].get<int>());
        return ids;
    };

    player.World("version", "0.9.0");
    StartAtMenu(player, 2);
    player.Do("pause");
    // Id 40 is the update notice: it is added on pause and on quitting, and withdrawn on resume,
    // while 30 and 32 stay throughout.
    EXPECT_THAT(pendingIds(), ElementsAre(30, 32, 40));
    player.Do("resume");
    EXPECT_THAT(pendingIds(), ElementsAre(30, 32));
    player.Quit();
    EXPECT_THAT(pendingIds(), ElementsAre(30, 32, 40));

    // Version 0.9.0 is not set again after this restart, and pausing then adds no update notice.
    player.Restart();
    player.Launch();
    SettleMenu(player);
    player.Do("pause");
    EXPECT_THAT(pendingIds(), ElementsAre(30, 32));
}

} // namespace
