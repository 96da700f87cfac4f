/*
 * Shows the daily bonus panel and pays its claim. Setup reads the record, and if a bonus is due it
 * builds the cells of the current week and opens the panel. GetReward then starts the reward
 * window, stores the advanced record and resets the daily counters, and the panel closes once the
 * window is done. ShowUntilClaimed waits on isClosed_, so each way through Setup and the claim has
 * to end with that flag set.
 */
#include "meta/daily_bonus/game_daily_bonus.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/store/game_profile.h"
#include "core/time/game_time.h"
#include "core/timers/countdown_text.h"
#include "core/utility/text_tools.h"
#include "meta/menu/menu_manager.h"
#include "meta/notifications/notification_call.h"
#include "meta/settings/game_settings.h"
#include "platform/data/resources.h"
#include "platform/device/log.h"
#include "play/currency/currency_center.h"
#include "ui/back_key/escape_manager.h"
#include "ui/shell/message_manager.h"

using namespace Platform;
using BonusRules::BonusStore;
using Game::Utility::TryTimeNow;

namespace {

// The spelling is part of the saved data: under another key every player would read as a new one.
constexpr auto StoreKey = "GameDailyBouns";

void SendEvent(const QString& name)
{
    ServerEvents::SendEvents(GA_EventType::Gift, name);
}

} // namespace

void GameDailyBonus::OnCreated()
{
    Core = this;
    bonus_ = Resources::Table<DailyBonusScriptable>("daily_bonus");
}

void GameDailyBonus::Guard()
{
    Game::Store::GameProfile::GuardRecord(StoreKey, &BonusRules::Parse);
}

// Only an unreadable record is saved back here. A new player's record and the return to day 1
// after a missed day are worked out again on each call, and reach the store with the next claim.
BonusStore GameDailyBonus::Read()
{
    // An empty text is what the key reads as where it has no row.
    const QString text = GameCenter::Store::LoadGame(StoreKey, "");
    const auto stored = text.isEmpty() ? std::nullopt : std::optional(text);
    const BonusStore record = BonusRules::Read(stored, TryTimeNow());
    // Kept, so that the day that it stands for does not move with the clock.
    if (stored && !BonusRules::Parse(*stored)) {
        Log::Error("The daily bonus's record cannot be read, so the next bonus is a day away");
        GameCenter::Store::SaveGame(StoreKey, ToJson(record));
    }
    return record;
}

void GameDailyBonus::Write(const BonusStore& record)
{
    // Takes the record as it was before the claim and advances it itself; passing one that is
    // already advanced would skip a day.
    GameCenter::Store::SaveGame(StoreKey, ToJson(BonusRules::Claimed(record, TryTimeNow())));
}

bool GameDailyBonus::IsReady()
{
    // Nothing counts as due until the game date is active.
    if (!GameCenter::GameDate.Active)
        return false;
    Log::Info("Active: True, Date: " + GameCenter::GameDate.Date.ToString());
    return BonusRules::IsTime(Read().Check, TryTimeNow());
}

void GameDailyBonus::Setup()
{
    const BonusStore record = Read();
    // Set even when the panel stays shut, so that a caller waiting for the claim goes on at once.
    isClosed_ = IsWrite() || !BonusRules::IsTime(record.Check, TryTimeNow());
    if (isClosed_)
        return;

    // The table position picks the cells, while the record keeps the full count. With 30 days in
    // the table, a count of 33 gives position 3 and the week 1 to 7; the events below then report
    // 3 and 33.
    const int today = BonusRules::CyclePosition(record.Day, bonus_.Size());
    const BonusRules::Weeks week = BonusRules::WeekOf(today);
    QVariantList cells;
    for (int day = week.Start; day <= week.End; ++day)
        cells.append(QVariant::fromValue(CellOf(day, today)));
    SetDays(cells);
    SetDayNumber(Game::Utility::CountText(today, bonus_.Size()));

    MessageManager::OpenPanel(Panel());
    MenuManager::PlayMenuTop("Hide");
    OnHand();

    SendEvent("DAILY_BONUS_OPEN");
    SendEvent(QString("DAILY_BONUS_OPEN_DAY_%1").arg(today));
    SendEvent(QString("DAILY_BONUS_OPEN_MAIN_DAY_%1").arg(record.Day));
}

Task<> GameDailyBonus::ShowUntilClaimed()
{
    // Held by the coroutine until it ends, so the back key stays paused through the claim and the
    // short delay after it.
    const Hold backKey = EscapeManager::Pause();
    Setup();
    co_await WaitUntil([this] { return IsClosed(); });
    co_await Delay(200ms);
}

void GameDailyBonus::OpenUser()
{
    if (MenuManager::IsBusy())
        return;
    if (!GameCenter::GameDate.Active) {
        MessageManager::Print("برای جایزه روزانه به اینترنت وصل شو", 2s);
    } else if (IsReady()) {
        ShowUntilClaimed();
    } else {
        // Reached only when the date is active but the bonus is not yet due, so the record's
        // moment still lies ahead.
        const TimeSpan left = Game::Utility::DateParse(Read().Check) - TryTimeNow();
        MessageManager::Print(Game::Events::ClockText(left) + " تا جایزه روزانهٔ بعدی", 2s);
    }
}

DailyBonusReward GameDailyBonus::CellOf(int day, int currentDay) const
{
    // Days count from 1 and the table from 0. If today is 3, plain day 2 gets the tick, day 3 its
    // reward lines and day 4 the lock with the locked background.
    const DailyBonusScriptable::DailyBonus& entry = bonus_.Get(day - 1);
    // A chest keeps its contents to itself, and takes the place of the tick and the lock.
    const bool isPlain = !bonus_.IsChest(day - 1);
    return {
        .Day = day,
        .Title = bonus_.GetName(day - 1),
        .Back = day > currentDay ? bonus_.DayLock : bonus_.DayUnlock,
        .Chest = entry.Chest,
        .Rewards = isPlain && day == currentDay ? RewardLinesOf(entry.Rewards) : QVariantList(),
        .Current = day == currentDay,
        .Success = isPlain && day < currentDay,
        .Lock = isPlain && day > currentDay,
    };
}

Task<> GameDailyBonus::OnHand()
{
    SetHand(false);
    co_await GameDelay(3s);
    SetHand(true);
}

void GameDailyBonus::GetReward()
{
    // Checked and set before anything is paid, so a second tap during the reward window does
    // nothing.
    if (IsWrite())
        return;
    SetIsWrite(true);
    SetHand(false);

    // One frame, and so one commit: leaving with the reward window open neither repeats nor loses any of it.
    const BonusStore record = Read();
    // Runs as far as its first wait and then returns here, so the record is written while the
    // window is still open. It gets the day being claimed; Write moves the record on to the next.
    OnRewardAsync(record.Day);
    Write(record);
    Log::Guarded(SetResponse);
}

Task<> GameDailyBonus::OnRewardAsync(int day)
{
    try {
        // With 30 days in the table, a count of 31 gives position 1 and so index 0.
        const int index = BonusRules::CyclePosition(day, bonus_.Size()) - 1;
        co_await Game::MyGame::CurrencyCenter::RewardBox(
            BundleOf(bonus_.Get(index).Rewards), "تبریک\nجایزه روزانه را گرفتی", "دریافت",
            bonus_.IsChest(index) ? CurrencyItems::BackgroundBlue : CurrencyItems::BackgroundRed);
        co_await Delay(350ms);
        SendEvent("DAILY_BONUS_REWARD");
    } catch (const std::exception& error) {
        SendEvent("DAILY_BONUS_ERROR");
        SendEvent(QString("DAILY_BONUS_ERROR_") + error.what());
        Log::Fault(error.what());
    }
    // Reached after an error as well. Without this the panel, which has no other way out, would
    // stay open and ShowUntilClaimed would keep the back key paused.
    Close();
    isClosed_ = true;
}

void GameDailyBonus::SetResponse()
{
    using namespace GameCenter;
    ++DailyBonusCounter;
    // Pointers, because a list of the counters themselves would hold copies and the zeros would be
    // lost.
    for (Store::Counter* videos :
         {&VideoAdsDaily, &VideoAdsHintDaily, &VideoAdsPopupDaily, &VideoAdsCoinsDaily, &VideoAdsCoinsDailyGame})
        *videos = 0;
    GameSettings::DeleteRestartGame();
    NotificationCall::DailyBonus();
}

void GameDailyBonus::Close()
{
    MenuManager::PlayMenuTop("Show");
    MessageManager::ClosePanel(Panel());
}
