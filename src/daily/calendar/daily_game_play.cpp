// From a tap on a day to its crossword on the board.

#include "core/hub/app_bookkeeping.h"
#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "daily/calendar/calendar_saves.h"
#include "daily/calendar/daily_game.h"
#include "daily/calendar/daily_sounds.h"
#include "daily/calendar/unlock_videos.h"
#include "meta/launch/game_launch.h"
#include "platform/time/wait.h"
#include "play/campaign/win_flags.h"
#include "ui/back_key/escape_manager.h"
#include "ui/currency/coins_script.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::DailyGame {
namespace {

using Game::Utility::TimeNow;

void SendEvent(const QString& name)
{
    ServerEvents::SendEvents(GA_EventType::DailyGame, name);
}

QString TitleOf(PersianDate day)
{
    return QString("%1 %2 %3").arg(day.Day()).arg(day.MonthName()).arg(day.Year());
}

/// Spends the price, or opens the shop.
bool Pay(int price)
{
    const int balance = GameCenter::Coins;
    // The second test sends an empty purse to the shop even when the price is 0.
    if (balance < price || balance <= 0) {
        GameLaunch::OpenShop();
        SendEvent("UNLOCK_NO_COIN");
        return false;
    }
    // The argument is the change, not the new balance: a price of 30 passes -30. A negative price
    // passes 0, so it cannot add coins.
    CoinsScript::SetCoins(-std::max(price, 0));
    SendEvent("UNLOCK_BY_COIN");
    return true;
}

// The player reads the same text whichever download failed; the event tells the two apart.
void ReportFailedDownload(const QString& event)
{
    MessageManager::Dialog({.Farsi = true,
                            .Title = "بازی روزانه",
                            .LightText = "از سمت سرور مشکلی پیش آمده. لطفا چند دقیقه دیگر وارد شوید",
                            .Verify = "خروج",
                            .Scale = 850});
    SendEvent(event);
}

} // namespace

void DailyGame::DialogCallback(DailyPlay request)
{
    const std::optional day = Calendar()->GetSelectDate();
    // A new order while one runs would overwrite the task in start_, so it is dropped.
    if (!day || IsBusy())
        return;
    if (request == DailyPlay::Lock) {
        Dialog(*day);
    } else {
        // Reached by solved days as well as unlocked ones, so a solved day can be played again.
        GameSound::PlaySFX(DailySounds::SELECT_DAY);
        start_ = PlayGame(*day);
    }
}

void DailyGame::Dialog(PersianDate day)
{
    // The server's data may be absent, hence the test before it is asked. The offer also needs the
    // calendar's own limit on videos to allow one now.
    const bool hasVideos = GameCenter::Server && GameCenter::Server->VideoAdsActive();
    Dialogs()->Open(TitleOf(day), GAME_SERVER->UnlockPuzzle,
                    hasVideos && UnlockVideos::VideoAdCheck(*GAME_SERVER, TimeNow()));
}

Task<> DailyGame::Unlock(bool byCoins)
{
    // Read before the video is awaited, so that the day unlocked is the one chosen at the time of
    // the answer.
    const PersianDate day = Calendar()->GetSelectDate().value();
    // Just the chosen way is run, and when it fails the day stays locked.
    if (byCoins ? !Pay(GAME_SERVER->UnlockPuzzle) : !co_await VideoCall())
        co_return;
    // Saved before the download starts: if that fails, the day stays unlocked and need not be paid
    // for again.
    Calendar()->StarDay(day.Day(), DayEntry::Unlocked);
    GameSound::PlaySFX(DailySounds::UNLOCK_DAY);
    co_await PlayGame(day);
}

Task<bool> DailyGame::VideoCall()
{
    co_await Delay(100ms);
    const bool watched = co_await GameCenter::App::VideoPlay("DAILYGAME_FREE", VideoPopup::None, false);
    // A video that was not watched does not count towards the limit.
    if (watched)
        UnlockVideos::AddTime(*GAME_SERVER, TimeNow());
    co_return watched;
}

Task<> DailyGame::PlayGame(PersianDate day)
{
    if (!ServerEvents::InternetAccess()) {
        co_await Delay(400ms);
        ServerEvents::NoAllInternet();
        co_return;
    }

    // The key would turn the page under the curtain.
    Hold backKey = EscapeManager::Pause();
    Hold curtain = GameLoading::Raise();
    const std::optional file = co_await DailyGameServer::Level(day.ToNumber());
    if (!file) {
        ReportFailedDownload("PLAYGAME_ERROR");
        co_return;
    }
    const std::optional assets = co_await DailyGameServer::GetAssets(file->Levels);
    if (!assets) {
        ReportFailedDownload("DOWNLOADASSETS_ERROR");
        co_return;
    }
    // Released here, because the coroutine goes on to wait for the next page.
    curtain.Release();
    backKey.Release();

    // The class-wide state is written only now that both downloads have succeeded, so a failure
    // leaves it as it was. All of it must be in place before NextPage.
    PUZZLE_CONTENT = {.Id = TitleOf(day), .Question = file->Levels.Question};
    PUZZLE_ASSETS = *assets;
    // PuzzleVictory books the win on this date, and the page returns to its month to show the
    // star.
    CALENDAR_LEVEL = day;
    WinFlags::VictoryLevel = WinFlags::VictoryChapter = false;
    GameCenter::GameMode = GameMode::DailyGame;
    CalendarSaves::SetSelectMonth(day);
    // A day counts as past unless it is today's in the month shown.
    SendEvent(day.Day() == buildDay_.GetDay() ? "START_LEVEL" : "START_PAST_LEVEL");
    co_await MessageManager::NextPage();
}

} // namespace NewGame::DailyGame::DailyGame
