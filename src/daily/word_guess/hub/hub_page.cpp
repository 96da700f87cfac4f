// The start of DailyPasswordManager's page, and the way from it to the board.

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "daily/word_guess/daily_password_manager.h"
#include "meta/menu/menu_manager.h"
#include "meta/notifications/notification_call.h"
#include "play/campaign/win_flags.h"
#include "ui/back_key/escape_manager.h"
#include "ui/shell/message_manager.h"

namespace NewGame::DailyGame::Password {

using Game::Utility::TimeNow;

// Replaces GAME_SERVER only when the fetch succeeds, so a failure leaves the earlier value in
// place.
Task<bool> DailyPasswordManager::Content()
{
    const std::optional configuration = co_await DailyPasswordServer::Get();
    if (configuration)
        GAME_SERVER = configuration;
    co_return configuration.has_value();
}

void DailyPasswordManager::OnEnable()
{
    Core = this;
    // What the last showing left running would act on the records that are about to be replaced.
    Platform::CancelTasks(this);
    // The slots are loaded before Startup, which reads the series from them.
    for (int id = 0; id < std::ssize(LevelStore); ++id)
        LoadGame(id);
    if (!WasEverOpened())
        Tutorials()->SetTutorial(1);
    Startup();
}

// Prepares the page for today, in an order that matters: the configuration gives the start of the
// day count, the gift's day is read before NextDay, and the texts and the strip are drawn from the
// series after it.
Task<> DailyPasswordManager::Startup()
{
    CompletedVictory = false;
    // Fetched only while there is no configuration yet. If that fails, the page goes no further
    // and CompletedVictory stays false.
    if (!GAME_SERVER && !co_await Content())
        co_return;

    buildDay_.Init(GAME_SERVER->StartParse, TimeNow());
    BuildGameFriends::RestartCapacityDaily();
    // A gift left overnight belongs to the day before the roll-over.
    const int giftDay = std::max(Series().Level, 1);
    NextDay();
    ShowPassword();
    GameTimeSetup();
    NotificationCall::DailyChallenge();
    co_await UpdateDay(giftDay);
}

void DailyPasswordManager::GameTimeSetup()
{
    const PasswordStore& series = Series();
    // Counts down to the coming midnight, the start of tomorrow's date.
    PasswordTimeWatch()->Setup(0, TimeNow().Date().AddDays(1));
    SetDayLost(series.IsClosed && !series.IsVictory);
    SetTimerName(series.IsClosed || series.IsLost || series.IsVictory ? "زمان باقی\u200Cمانده تا شروع چالش روز جدید"
                                                                      : "زمان باقی\u200Cمانده برای چالش امروز");
}

Task<> DailyPasswordManager::ShowPassword()
{
    // Emptied at once, so an earlier word doesn't linger during the pause. The answer appears only
    // if today's game was won.
    SetPaswordToday({});
    co_await Delay(500ms);
    SetPaswordToday(Series().IsVictory ? Series().Reply : QString());
}

Task<> DailyPasswordManager::PlayGame()
{
    if (MenuManager::IsBusy())
        co_return;
    // A day that is won or closed can't be played again, so the player is offered friend and
    // random games. Otherwise the board opens only after LoadLevel succeeds; when it fails it has
    // already told the player.
    if (Series().IsVictory || Series().IsClosed)
        co_await OfferOtherGames();
    else if (co_await LoadLevel(LevelType::Daily))
        co_await OpenBoard(0, buildDay_.GetFullParse(), "DAY_PLAYING");
}

Task<> DailyPasswordManager::OfferOtherGames()
{
    SendEvent("DAY_CLOSED");
    const InputBox answer = co_await MessageManager::Ask({.Farsi = true,
                                                          .Title = "بـازی چـالش",
                                                          .LightText = "چالش بعدی فردا شروع می\u200Cشود",
                                                          .DarkText = "چالش امروز انجام شده",
                                                          .Verify = "بازی با دوستان",
                                                          .VerifyBlue = "جستجوی بازی",
                                                          .Scale = 1000});
    if (answer.Click == DialogAnswer::Verify) {
        co_await Delay(300ms);
        PlayFriends();
    } else if (answer.Click == DialogAnswer::Cancel) {
        SendEvent("RANDOM_USER_OPEN_CHOICE");
        co_await Delay(300ms);
        PlayRandomUsers();
    }
}

// Fetches today's puzzle and installs it, but leaves opening the board to the caller. False means
// that nothing was installed.
Task<bool> DailyPasswordManager::LoadLevel(LevelType type)
{
    Hold curtain = GameLoading::Raise();
    if (!ServerEvents::InternetAccess()) {
        co_await Delay(400ms);
        // Lifted before the connection notice, which would otherwise open while the curtain is
        // still held.
        curtain.Release();
        ServerEvents::NoAllInternet();
        co_return false;
    }

    // The same day number asks the server for the level and becomes the puzzle's id; PlayGame
    // passes it to OpenBoard as the level number too.
    const QString date = QString::number(buildDay_.GetFullParse());
    std::optional level = co_await DailyPasswordServer::Level(date, type);
    if (!level) {
        MessageManager::Dialog({.Farsi = true,
                                .Title = "بـازی چـالش",
                                .LightText = "از سمت سرور مشکلی پیش آمده. لطفا چند دقیقه دیگر مجدد تلاش کنید",
                                .Verify = "خروج",
                                .Scale = 850});
        ServerEvents::SendEvents(GA_EventType::DailyPassword, "PLAYGAME_ERROR");
        co_return false;
    }
    // Stamped before InstallPuzzle copies the level, or the copy would lack this time.
    level->Date = TimeNow();
    InstallPuzzle(*level, date, "چـالش روز " + QString::number(Series().Level));
    co_return true;
}

// Shared by the daily and the friend games; both call it before OpenBoard. It overwrites the
// current level, its title and the puzzle.
void DailyPasswordManager::InstallPuzzle(const DailyLevel& level, const QString& id, const QString& title)
{
    Level = level;
    GameName = title;
    // Each guess row gets its own copy of the same answer.
    PUZZLE_CONTENT = {.Id = id, .Question = std::vector(GuessRows, BuildQuestion{.Reply = level.Reply})};
}

// Clicks and the back key stay blocked until the coroutine ends, so nothing the player presses can
// cut in between the pause and the page turn.
Task<> DailyPasswordManager::OpenBoard(int slot, int levelNumber, QString eventName)
{
    const Hold clicks = MessageManager::BlockClicks();
    const Hold backKey = EscapeManager::Pause();
    co_await Delay(300ms);
    // The back key can turn the page while a word is being fetched.
    if (!isVisible())
        co_return;

    // From here to the page turn there is no wait, so the slot, level number, cleared win flags
    // and game mode are all set before the board's page is shown.
    GameId = slot;
    CALENDAR_LEVEL = levelNumber;
    WinFlags::VictoryLevel = WinFlags::VictoryChapter = false;
    GameCenter::GameMode = GameMode::DailyPassword;
    StartTimer();
    MessageManager::NextPage();
    SendEvent(eventName);
}

} // namespace NewGame::DailyGame::Password
