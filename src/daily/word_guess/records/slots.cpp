// The saved games of DailyPasswordManager: loading and saving a slot, and booking what happens to it.

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/store/game_profile.h"
#include "core/time/game_time.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/records/series_rules.h"
#include "play/store/game_store.h"

namespace NewGame::DailyGame::Password {
namespace {

namespace Store = GameCenter::Store;

// Slot 0 is the series and has the bare key; slot 3 gives DailyPasswordLevel3. The pattern in
// Guard has to match both forms.
QString SlotKey(int id)
{
    return "DailyPasswordLevel" + (id > 0 ? QString::number(id) : QString());
}

void Send(const QString& name, int value = 0)
{
    ServerEvents::SendEvents(GA_EventType::DailyPassword, name, value);
}

/// A friend game's puzzle has its code in place of a date, and leaves the date as it was.
void NoteWinDate(PasswordStore& record, const QString& errorEvent)
{
    bool isNumber = false;
    const int date = DailyPasswordManager::PUZZLE_CONTENT.Id.toInt(&isNumber);
    if (isNumber)
        record.WinUpdate = date;
    else
        Send(errorEvent + "NOT_A_NUMBER");
}

std::optional<int> FindFriendSlot(const QString& code)
{
    const auto& store = DailyPasswordManager::LevelStore;
    // Starts at slot 1, so that a search for an empty code cannot return the series. The index
    // still counts from begin(), so it is the id of the slot.
    const auto found = std::ranges::find(store.begin() + 1, store.end(), code, &PasswordStore::FriendsCode);
    return found != store.end() ? std::optional<int>(found - store.begin()) : std::nullopt;
}

} // namespace

void DailyPasswordManager::SendEvent(const QString& name)
{
    Send(name, Series().Level);
}

bool DailyPasswordManager::WasEverOpened()
{
    return Store::ExistStore(SlotKey(0));
}

void DailyPasswordManager::Guard()
{
    // Takes ReadAsWritten and not Parse, which turns a bad text into a new record and so never
    // reports one.
    Game::Store::GameProfile::GuardRecord(R"(DailyPasswordLevel\d*)", &PasswordStore::ReadAsWritten);
}

void DailyPasswordManager::LoadGame(int id)
{
    LevelStore.at(id) = PasswordStore::Parse(Store::LoadGame(SlotKey(id), QString()));
    FriendsManager::LoadGame();
}

void DailyPasswordManager::SaveGame(int id)
{
    // FriendsManager saves along with each slot, so SetVictory and SetLost need one call after
    // changing both records.
    Store::SaveGame(SlotKey(id), ToJson(LevelStore.at(id)));
    FriendsManager::SaveGame();
}

// Books a win on the slot of GameId, and for a friend game on the friends' totals as well. The
// level does not move here: BeginDay advances it at the next roll-over, and relies on IsVictory
// being kept until then.
void DailyPasswordManager::SetVictory(int row, int seconds)
{
    PasswordStore& slot = LevelStore.at(GameId);
    BookVictory(slot, row, seconds, Level.Reply);
    NoteWinDate(slot, "ERROR_WINUPDATE_");
    if (GameId == 0) {
        IsPasswordVictory = true;
        // The |= keeps an earlier gift that is still uncollected. Level is that of the day just
        // won: with RewardDay 5, day 10 sets it.
        slot.Gift |= SeriesRules::IsGiftDay(slot.Level, GAME_SERVER.value().RewardDay);
        SeriesRules::CloseDay(slot, PUZZLE_CONTENT.Id.toInt());
    } else {
        PasswordStore& total = FriendsManager::FriendsStore;
        BookVictory(total, row, seconds, Level.Reply);
        NoteWinDate(total, "ERROR_FRIENDS_WINUPDATE_");
        // BookVictory closes what it books, but the totals stand for no single game and stay open.
        total.IsClosed = false;
    }
    GameStore::DeleteLevel();
    SaveGame(GameId);
    Send(GameId > 0 ? "FRIENDS_VICTORY" : "DAY_VICTORY", row);
}

void DailyPasswordManager::SetLost()
{
    IsPasswordVictory = false;
    BookLoss(LevelStore.at(GameId), Level.Reply);
    if (GameId > 0) {
        BookLoss(FriendsManager::FriendsStore, Level.Reply);
        FriendsManager::FriendsStore.IsClosed = false;
    } else {
        SeriesRules::CloseDay(LevelStore.at(0), PUZZLE_CONTENT.Id.toInt());
    }
    GameStore::DeleteLevel();
    SaveGame(GameId);
    Send(GameId > 0 ? "FRIENDS_LOST" : "DAY_LOST");
}

void DailyPasswordManager::NextDay()
{
    const auto done = SeriesRules::NextDay(Series(), Game::Utility::TimeNow(), GAME_SERVER.value().RestartDays);
    if (done.WasReset)
        Send("RESET_DAYS");
    if (done.Advanced)
        Send("NEXT_DAY");
    if (done.IsNewDay) {
        GameStore::DeleteWordGuess(0);
        BuildGameFriends::CapacityRestart();
    }
    // Saved even without a new day, since SeriesRules::NextDay may have reopened the series or
    // changed BeginGame.
    SaveGame(0);
}

void DailyPasswordManager::StartTimer()
{
    // Only an empty start is filled, so resuming a game keeps its first start and the time away
    // counts.
    if (QString& begin = LevelStore.at(GameId).BeginGame; begin.isEmpty()) {
        begin = Level.Date.ToString();
        SaveGame(GameId);
    }
}

DateTime DailyPasswordManager::GetStartDate()
{
    return Game::Utility::DateParse(LevelStore.at(GameId).BeginGame);
}

std::optional<int> DailyPasswordManager::GetIndex(const QString& code)
{
    const std::optional held = FindFriendSlot(code);
    // A code already held keeps its slot; only a new one takes a free slot, and with none free the
    // result is empty.
    return held ? held : FindFriendSlot({});
}

std::optional<int> DailyPasswordManager::AddNewGame(const GameData& challenge, bool nonPlay)
{
    const std::optional id = GetIndex(challenge.Code);
    if (id) {
        PasswordStore& slot = LevelStore[*id];
        slot.FriendsCode = challenge.Code;
        slot.Name = challenge.Name;
        // The |= means that adding a closed challenge again cannot reopen it.
        slot.IsClosed |= nonPlay;
        SaveGame(*id);
    }
    return id;
}

bool DailyPasswordManager::Delete(const QString& code)
{
    // Not GetIndex, which would offer a free slot for an unknown code.
    const std::optional id = FindFriendSlot(code);
    if (!id)
        return false;
    LevelStore[*id] = {};
    GameStore::DeleteWordGuess(*id);
    Store::DeleteKey(SlotKey(*id));
    return true;
}

} // namespace NewGame::DailyGame::Password
