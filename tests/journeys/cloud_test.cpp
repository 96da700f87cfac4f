/*
 * Exercises linking a save to a mail address and moving it between devices. The path is always
 * address, mailed code, then a profile request that either uploads the save or restores one from
 * the server. Several players stand for several devices, sharing one server folder so that a later
 * one finds what the first left. Stored records show whether a restore took place, and the request
 * log shows what was sent.
 */
#include "journeys/setups.h"

namespace {

void SendAddress(Player& player, const QString& address)
{
    player.Tap("menu.cloud");
    player.Until("dialog.input");
    player.Wait(400ms);
    player.Input("dialog.input", address);
    player.Tap("dialog.verify");
}

void SendCode(Player& player, const QString& code)
{
    player.UntilText("تایید ذخیره بازی");
    // After a wrong code the same dialog is used again, so the curtain has to clear before
    // anything is typed.
    player.UntilGone("curtain");
    player.Input("dialog.input", code);
    player.Tap("dialog.verify");
}

void Link(Player& player)
{
    SendAddress(player, "a@b.com");
    // The code is looked up before SendCode runs, as arguments are evaluated first. Without this
    // wait the mail might not have been sent yet.
    player.UntilText("تایید ذخیره بازی");
    SendCode(player, MailedCode(player));
    player.Wait(4s);
}

/// How many profile requests of this type the game has posted.
size_t CountUploads(Player& player, const QString& type)
{
    // The text ends right after the type, so it matches any type that begins with these letters.
    return player.Events().Mentioning("request", R"("RequestType":")" + type).size();
}

TEST(CloudJourney, ABadAddressIsAskedAgainAndNoMailIsSent)
{
    Player player;
    StartAtMenu(player, 3);
    SendAddress(player, "abc");
    player.Until("curtain");
    EXPECT_TRUE(player.SeesText("کمی صبر کنید…")) << "the font set is installed";
    player.UntilText("ایمیل صحیح وارد نشده!");
    // Time for a late toast or mail request to show up, as the checks below expect neither.
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("toast.text"));
    EXPECT_TRUE(player.CanTap("dialog.input"));
    EXPECT_EQ(player.TextOf("dialog.input"), "abc");
    EXPECT_THAT(player.Events().Mentioning("request", "sendmail.php"), testing::IsEmpty());
}

TEST(CloudJourney, TheMailedCodeLinksAnAddressAndAWinIsUploaded)
{
    Player player;
    StartAtMenu(player, 3);
    SendAddress(player, "A@b.com");
    player.UntilText("کد ورود به ایمیل ارسال شد!");
    // The address was typed with a capital A and must be sent in lower case.
    EXPECT_EQ(player.Events().Mentioning("request", R"("Bundle":"Velmorinta Game","Email":"a@b.com")").size(), 1);

    SendCode(player, "1");
    player.UntilText("کد رو اشتباه وارد کردی!");
    EXPECT_EQ(CountEvents(player, "Cloud_Wrong_Code"), 1);

    SendCode(player, MailedCode(player));
    player.Wait(4s);
    EXPECT_EQ(CountEvents(player, "Cloud_Save_Successfully"), 1);
    EXPECT_EQ(player.Get("GameCloudSuccess"), "Yes");
    EXPECT_EQ(player.TextOf("menu.cloud.text"), "متصل به سرور");
    EXPECT_FALSE(player.CanTap("menu.cloud"));
    EXPECT_EQ(CountUploads(player, "AutoRead"), 1);

    EnterLevel(player);
    player.Wait(6s);
    // Emptied so that requests made while linking or entering the level do not count towards the
    // single upload after the win.
    player.Events().Clear();
    player.Do("solve");
    player.Wait(8s);
    EXPECT_EQ(CountUploads(player, "Update"), 1);
}

TEST(CloudJourney, ASecondDeviceRestoresTheSaveOnceTheServerAnswers)
{
    Player first;
    first.Set("Coins", 777);
    StartAtMenu(first, 4);
    Link(first);
    first.Quit();

    Player second({.Seed = 2, .ServerFolder = first.ServerFolder()});
    StartAtMenu(second, 2);
    second.World("fault", {{"path", "profile"}, {"mode", "fail"}});
    SendAddress(second, "a@b.com");
    second.UntilText("تایید ذخیره بازی");
    SendCode(second, MailedCode(second));
    second.UntilText("در اتصال به سرور اشکال پیش اومده!", 60s);
    second.UntilGone("curtain");
    // The failed request must leave the device's own progress as it was, at level 2.
    EXPECT_EQ(second.Get("LevelData"), Json(CampaignRecord(2)));

    // The link stands, and the next checkpoint asks for the save instead of uploading over it.
    second.Restart();
    second.Launch();
    SettleMenu(second);
    second.Wait(4s);
    second.World("now", "2025-03-03T15:00:00");
    second.Wait(4s);
    EXPECT_EQ(second.Get("Coins"), 777);
    second.Quit();

    Player third({.Seed = 3, .ServerFolder = first.ServerFolder()});
    StartAtMenu(third, 2);
    // Noted before linking: the restore brings the first device's level and coins, but this device
    // must keep its own identifier.
    const Json clientId = third.Get("GameClinetId");
    Link(third);
    EXPECT_EQ(CountEvents(third, "Cloud_Restory_Successfully"), 1);
    EXPECT_EQ(third.Get("LevelData"), Json(CampaignRecord(4)));
    EXPECT_EQ(third.Get("GameClinetId"), clientId);
    SettleMenu(third);
    EXPECT_EQ(third.TextOf("menu.coins"), "777");
}

} // namespace
