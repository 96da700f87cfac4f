// The friend games of DailyPasswordManager: fetching, registering, reporting and starting a challenge.

#include "core/hub/app_bookkeeping.h"
#include "core/security/cipher.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "core/utility/text_tools.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/server/play_friends.h"
#include "platform/widgets/markup.h"
#include "ui/back_key/escape_manager.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {
namespace {

using Game::Friends::GameData;
using Game::Friends::InviteType;
using Game::Utility::TimeNow;
using Platform::Markup::Escape;

// Sent with InviteType::UserRandom in place of a typed code. It still goes through MayAskFor, so
// it needs at least three characters.
constexpr auto AnyGameCode = "S5AW89";
constexpr auto RandomUserTimeKey = "RandomUserTime";
constexpr auto RandomGameSpacing = 15min;

constexpr auto FriendsTitle = "بازی با دوستان";
constexpr auto ReportTitle = "گزارش کاربر";

/// From when the next random game is free.
DateTime RandomUserTime()
{
    const QString stored = GameCenter::Store::LoadGame(RandomUserTimeKey, QString());
    const DateTime now = TimeNow();
    // A missing or unreadable stamp counts as one second ago, because IsUserRandom asks for a time
    // strictly later than this one.
    return Game::Utility::OwnMoment(DateTime::TryParse(stored).value_or(now - 1s), now, RandomGameSpacing);
}

bool IsUserRandom()
{
    return TimeNow() > RandomUserTime();
}

/// The same in every run, and above 0 as the board's saved record needs.
int LevelNumberOf(const QString& code)
{
    const qint32 hash = Game::Utility::Security::TextHash32(code);
    // 0 is not allowed, and the smallest 32-bit value has no positive counterpart for std::abs to
    // return, so both become 1. Other hashes just lose their sign: -5 gives 5. Different codes can
    // therefore share a number.
    return hash == 0 || hash == std::numeric_limits<qint32>::min() ? 1 : std::abs(hash);
}

// Opens the dialog and returns without waiting for it to be closed. Callers pass {} for a text
// they leave out.
void ShowNotice(const QString& title, const QString& dark, const QString& light, int height = 950)
{
    MessageManager::Dialog(
        {.Farsi = true, .Title = title, .LightText = light, .DarkText = dark, .Verify = "بستن", .Scale = height});
}

// The meaning of the main button depends on isFree: it starts a game, or leads to the builder
// while the wait lasts. The caller passes the flag in and reads the answer by the same value, so
// label and action agree.
DialogBox RandomGameDialog(bool isFree, const Sprite& icon)
{
    DialogBox box{.Farsi = true,
                  .TOPIcon = icon,
                  .Title = "جستجوی بازی (آزمایشی)",
                  .InfoLight =
                      "در این بخش کاربران دیگه سوالاتی ساختن که تو هم می\u200Cتونی بازی\u200Cشون کنی. "
                      "جستجوی بازی نسخه آزمایشی است و به\u200Cزودی قابلیت\u200Cهای جذابی بهش اضافه می\u200Cشه!",
                  .InfoDark = "چالش جدید جستجوی بازی",
                  .Scale = 1400};
    if (isFree) {
        box.Verify = "شروع کن";
        box.DarkText = "دم به دیقه معمای جدید برات داریم! 😍";
        box.LightText = "هزاران سوال و معمای جدید!\nهمین الان تا دیر نشده شروع کن 😊";
    } else {
        // Whole minutes, rounded down but at least 1: 14 minutes 50 seconds shows 14, and 40
        // seconds shows 1. The lower bound also covers a wait that ends between the caller's check
        // and this line.
        const qint64 minutes = std::max<qint64>((RandomUserTime() - TimeNow()) / 1min, 1);
        box.Verify = QString("%1 دقیقه!\nساخت چالش").arg(minutes);
        box.VerifyBlue = "مشاهده تبلیغ";
        box.DarkText = "تا وقت هست چالش\u200Cهای جدید برای دوستانت و دیگر کاربرها بساز 😍";
        box.LightText = "یک تبلیغ ببین و معمای جدید رو شروع کن!";
    }
    return box;
}

} // namespace

// The common path to the server for playing, registering and reporting. An empty result means that
// the request was not Active, in which case nothing is sent, or that Send gave no reply; callers
// can't tell the two apart. The back key and the curtain are held until the coroutine ends.
Task<std::optional<GameData>> DailyPasswordManager::ConnectFriends(InviteType type, GameData request)
{
    // The key would turn the page under the curtain, and the game could then not be started.
    const Hold backKey = EscapeManager::Pause();
    const Hold curtain = GameLoading::Raise();
    std::optional<GameData> reply;
    if (request.Active)
        reply = co_await Game::Friends::PlayFriends::Send(type, request);
    // Comes on top of the time the server took, and also passes when nothing was sent.
    co_await Delay(500ms);

    // Neither the name nor the clue may give the answer away.
    if (reply && reply->Name == reply->Reply)
        reply->Name = "پدربزرگ";
    // Only an exact match is caught: a clue that merely contains the answer stays. A cleared clue
    // also makes OfferFetchedGame leave out its line about a question.
    if (reply && reply->Question == reply->Reply)
        reply->Question.clear();
    co_return reply;
}

Task<> DailyPasswordManager::PlayFriends()
{
    SendEvent("FRIENDS_CODE_OPEN");
    const InputBox answer =
        co_await MessageManager::Ask({.Farsi = true,
                                      .TOPIcon = FriendsIcon(),
                                      .Title = "بـازی با دوستـان",
                                      .LightText = "کـد ورود را برای شـروع بـازی با دوستـان وارد کـنید",
                                      .Verify = "ارسـال",
                                      .Scale = 1300,
                                      .Inputs = {.Title = "کد ورود را اینجا وارد کنید..."}});
    // Codes typed with Persian digits are turned into English ones before the length check and the
    // request. Closing the box in another way asks for nothing.
    if (answer.Click == DialogAnswer::Verify)
        GetAGameByFriends(Game::Utility::ConvertPersianDigitsToEnglish(answer.Text), false, false);
}

Task<> DailyPasswordManager::PlayRandomUsers()
{
    // Read once, before the dialog. If the wait runs out while the box is open, the main button
    // still does what its label says.
    const bool isFree = IsUserRandom();
    SendEvent(isFree ? "RANDOM_USER_OPEN" : "RANDOM_USER_OPEN_WAIT");
    const InputBox answer = co_await MessageManager::Ask(RandomGameDialog(isFree, FriendsIcon()));
    // Cancel is the answer of the blue button, here the one that offers a video.
    if (answer.Click == DialogAnswer::Cancel) {
        PlayRandomUsersByVideoAds();
    } else if (answer.Click == DialogAnswer::Verify && isFree) {
        GetAGameByFriends(AnyGameCode, false, true);
    } else if (answer.Click == DialogAnswer::Verify) {
        SendEvent("RANDOM_USER_OPEN_BUILDER");
        GameBuildOpen();
    }
}

Task<> DailyPasswordManager::PlayRandomUsersByVideoAds()
{
    // Without a played video the player is left where they were, with no message from here.
    if (!co_await GameCenter::App::VideoPlay("DAILYPASSWORD_RANDOM_USER_FREE", VideoPopup::Popup, false))
        co_return;
    co_await Delay(100ms);
    // The wait is not consulted on this route; the video stands in for it.
    GetAGameByFriends(AnyGameCode, false, true);
}

// More than a test: when the list is full it opens the capacity dialog itself, so callers just
// stop on false. A code under three characters is refused without a message.
bool DailyPasswordManager::MayAskFor(const QString& code, bool onlyplay)
{
    if (code.size() < 3)
        return false;
    // With onlyplay the game is already in the list and needs no new slot, so a full list doesn't
    // stop it.
    if (onlyplay || std::ranges::count_if(LevelStore, &PasswordStore::HoldsChallenge) < CAPACITY_GAMEFRIENDS)
        return true;
    CapacityDialog();
    return false;
}

// Fetches a challenge by code, stores it in a slot and then offers to start it. A typed code and a
// random game come with onlyplay false and must find room; a row of the list passes true. The two
// flags also choose the event that is sent when the fetch fails.
Task<> DailyPasswordManager::GetAGameByFriends(QString code, bool onlyplay, bool randomUser)
{
    if (!MayAskFor(code, onlyplay))
        co_return;

    const std::optional challenge = co_await ConnectFriends(randomUser ? InviteType::UserRandom : InviteType::User,
                                                            {.Active = true, .Code = code});
    if (!challenge) {
        ShowNotice(FriendsTitle, "کد نامعتبر است!", "لطفا یک کد معتبر وارد کنید");
        SendEvent(randomUser ? "RANDOM_USER_INVALID"
                  : onlyplay ? "FRIENDS_CODE_INVALID_LIST"
                             : "FRIENDS_CODE_INVALID");
        co_return;
    }
    // No slot for the fetched game is reported as a full list, and the wait for the next random
    // game has not been restarted by then.
    if (!AddNewGame(*challenge, false)) {
        CapacityDialog();
        co_return;
    }

    // A game that a video paid for leaves the wait as it was.
    if (randomUser && IsUserRandom())
        GameCenter::Store::SaveGame(RandomUserTimeKey, (TimeNow() + RandomGameSpacing).ToString());
    // Not awaited, so the success event below goes out while the player is still looking at the
    // offer.
    OfferFetchedGame(*challenge, onlyplay, randomUser);
    if (randomUser)
        SendEvent("RANDOM_USER_SUCCESS");
}

// Takes the challenge by value because the caller doesn't wait: a reference would point into a
// coroutine that has ended before the player answers.
Task<> DailyPasswordManager::OfferFetchedGame(GameData challenge, bool onlyplay, bool randomUser)
{
    const QString clueLine = challenge.Question.isEmpty() ? "" : "\nمعما همراه سوال است!";
    const QString ending = onlyplay ? " 😊" : "\nهمچنین بازی در بخش فهرست بازی\u200Cها هم موجوده!";
    // The name was typed by a player, so it is escaped before it goes between colour tags;
    // otherwise its own markup would be acted on.
    const InputBox answer = co_await MessageManager::Ask(
        {.Farsi = true,
         .Title = randomUser ? "جستجوی بازی" : FriendsTitle,
         .LightText = "بازی آماده شده می\u200Cتونی شروع کنی" + ending,
         .DarkText = "نام چالش: <color=#0000FF>" + Escape(challenge.Name) + "</color>" + clueLine,
         .Verify = "شـروع",
         .VerifyBlue = onlyplay ? "" : "فهرسـت",
         .Scale = 1050});
    if (answer.Click == DialogAnswer::Verify)
        PlayFriendNow(challenge);
    else if (answer.Click == DialogAnswer::Cancel)
        FriendsList()->OpenFriendsList();
}

Task<> DailyPasswordManager::PlayFriendNow(GameData challenge)
{
    // GetAGameByFriends has stored this challenge already; this call supplies the slot number that
    // OpenBoard needs.
    const std::optional slot = AddNewGame(challenge, false);
    if (!slot)
        co_return;
    // Must come before OpenBoard, which sets the slot and turns the page but doesn't touch the
    // puzzle.
    InstallPuzzle({challenge.Name, challenge.Question, challenge.Reply, challenge.Date}, challenge.Code,
                  challenge.Name);
    co_await OpenBoard(*slot, LevelNumberOf(challenge.Code), "FRIENDS_PLAY");
}

Task<> DailyPasswordManager::GameBuildOpen()
{
    const Hold curtain = GameLoading::Raise();
    co_await Delay(400ms);
    BuildGame()->Open();
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    SendEvent("FRIENDS_OPEN_BUILDER");
}

Task<bool> DailyPasswordManager::SetAGameForFrineds(GameData challenge)
{
    // Asked before the server is, so that no challenge gets registered that the list has no room
    // for.
    if (!GetIndex(challenge.Code)) {
        co_await Delay(300ms);
        CapacityDialog();
        co_return false;
    }

    const std::optional registered = co_await ConnectFriends(InviteType::Register, challenge);
    if (!registered) {
        ShowNotice(FriendsTitle, {}, "خطایی رخ داده لطفا چند دقیقه دیگر مجدد تلاش کنید");
        SendEvent("FRIENDS_BUILDER_ERROR");
        co_return false;
    }
    // Stores the server's reply and not the draft passed in, so the code in the list is the one
    // the announcement names.
    AddNewGame(*registered, true);
    // Not awaited: the caller gets true while the announcement is still open.
    AnnounceCreatedGame(registered->Code);
    SendEvent("FRIENDS_BUILDER_CONFIRM");
    co_return true;
}

Task<> DailyPasswordManager::AnnounceCreatedGame(QString code)
{
    if (co_await MessageManager::Confirm({.Farsi = true,
                                          .Title = FriendsTitle,
                                          .LightText = "بازی جدیـد به فهرسـت اضافه شـد!",
                                          .DarkText = "بازی جدید با کد " + Escape(code) + " ایجاد شد",
                                          .Verify = "دعـوت دوستـان",
                                          .Scale = 1100}))
        FriendsList()->OpenFriendsList();
}

Task<> DailyPasswordManager::CapacityDialog()
{
    Hold curtain = GameLoading::Raise();
    co_await Delay(300ms);
    // Released by hand, since otherwise the curtain would stay up until the player had answered
    // the dialog below it.
    curtain.Release();
    SendEvent("FRIENDS_LIST_FULL");
    const InputBox answer = co_await MessageManager::Ask(
        {.Farsi = true,
         .Title = "خطای فهرست",
         .LightText = "ظرفیت فهرست چالش\u200Cها پر شده. در بخش فهرست می\u200Cتوانید چالش\u200Cها را پاک کنید",
         .DarkText = "ظرفیت پر شد!",
         .Verify = "باشه",
         .VerifyBlue = "فهرست بازی\u200Cها",
         .Scale = 1100});
    if (answer.Click == DialogAnswer::Cancel)
        FriendsList()->OpenFriendsList();
}

// True means that the server answered the report; FriendsManager::OnReport then removes the game
// from the list. Passing onlyplay as true skips the capacity check, as for a game that is already
// listed.
Task<bool> DailyPasswordManager::UserReport(QString code, bool onlyplay)
{
    if (!MayAskFor(code, onlyplay))
        co_return false;

    const std::optional reported = co_await ConnectFriends(InviteType::UserReport, {.Active = true, .Code = code});
    if (reported) {
        ShowNotice(ReportTitle,
                   "کاربر با کد " + Escape(reported->Code) + " گزارش شد و به\u200Cزودی رسیدگی می\u200Cشه", {}, 920);
    } else {
        ShowNotice(ReportTitle, "خطایی پیش اومده!", "لطفا مجددا تلاش کنید");
        SendEvent("USER_REPOET_INVALID");
    }
    co_return reported.has_value();
}

} // namespace NewGame::DailyGame::Password
