// The class-wide half of GameWinner, which the level screen drives.

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/store/game_profile.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "meta/ladder/game_winner.h"
#include "platform/device/log.h"

using Game::Utility::TimeNow;

namespace Game::MyGame {
namespace {

constexpr auto StoreKey = "GameWinner";

} // namespace

void GameWinner::Guard()
{
    Game::Store::GameProfile::GuardRecord(StoreKey, &WinnerStore::Parse);
}

// Refreshes lastStore_, the copy that IsCanOpen, IsFinished and SetTimerUnlock read without going
// to the store. A malformed record is logged and replaced in memory; its row stays until the next
// Save.
WinnerStore GameWinner::Load()
{
    // An empty text is what the key reads as where it has no row.
    const QString text = GameCenter::Store::LoadGame(StoreKey, QString());
    const std::optional<WinnerStore> store =
        text.isEmpty() ? std::optional(WinnerStore()) : WinnerStore::Parse(text);
    if (!store)
        Platform::Log::Error("The ladder's record is malformed, so it starts afresh");
    lastStore_ = store.value_or(WinnerStore());
    return lastStore_;
}

void GameWinner::Save(const WinnerStore& store)
{
    lastStore_ = store;
    GameCenter::Store::SaveGame(StoreKey, ToJson(store));
}

void GameWinner::OnEvents(const QString& name)
{
    ServerEvents::SendEvents(GA_EventType::Winner, name);
}

bool GameWinner::IsCanOpen()
{
    return winnerUnlock_ && (lastStore_.Elapsed <= 1 || lastStore_.Reward > 0);
}

// Works from the cached record, so it knows the stored deadline once Load or Save has run.
// LongestTime is passed rather than MaxTime, which keeps the check independent of the stage in
// challenge_.
bool GameWinner::IsFinished()
{
    const DateTime now = TimeNow();
    return Utility::CompareDate(
        now + 1s, Utility::OwnMoment(Utility::DateParse(lastStore_.Date), now, Winner::LongestTime()));
}

void GameWinner::SetTimerUnlock()
{
    if (!winnerUnlock_ || winnerTimerUnlock_)
        return;
    if (lastStore_.Reward > 0) {
        // Remembered so that replaying this level after the chest is gone starts no countdown:
        // with blockLevel_ at 120, starting 120 again does nothing, while 121 clears the mark and
        // begins the stage.
        blockLevel_ = GameCenter::Level;
    } else if (blockLevel_ != GameCenter::Level) {
        blockLevel_ = 0;
        RestartStore(true);
    }
}

void GameWinner::RestartStore(bool resetTimer)
{
    winnerTimerUnlock_ = resetTimer;
    WinnerStore store = Load();
    if (challenge_.Current >= 1) {
        // Takes the stage's wins off the total: Elapsed 6 with Current 2 goes back to 4, the start
        // of stage 1. Current is zeroed too, so a second call subtracts nothing.
        store.Elapsed -= std::exchange(challenge_.Current, 0);
        challenge_.Set(store.Elapsed);
    }
    if (resetTimer)
        store.Date = (TimeNow() + challenge_.MaxTime()).ToString();
    Save(store);
}

void GameWinner::Add()
{
    if (!winnerUnlock_ || !winnerTimerUnlock_)
        return;
    if (std::exchange(isAdded_, true)) {
        OnEvents("LEVEL_ADD_WARNING");
        return;
    }
    if (Load().Reward > 0) {
        OnEvents("LEVEL_NO_ADD_TAKE_REWARD");
        return;
    }
    // A win after the deadline still counts: the stage is emptied, gets a new deadline, and this
    // win becomes its first.
    if (IsFinished())
        RestartStore(true);

    // Copied after the restart, since an earlier copy would bring the old deadline back.
    WinnerStore store = lastStore_;
    challenge_.Add();
    store.Elapsed = challenge_.Elapsed;
    // Filling a stage lifts Reward above Id: at Elapsed 4, stage 0 holds 3 of 3, so Reward is 1
    // against Id 0.
    if (challenge_.Reward != challenge_.Id) {
        store.Date = (TimeNow() - 1s).ToString();
        store.Reward = challenge_.Reward;
    }
    Save(store);

    if (Core)
        Core->WinnerUpdate();
    OnEvents("ADD_LEVEL");
}

} // namespace Game::MyGame
