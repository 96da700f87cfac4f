#pragma once

#include "core/ports/purchases.h"
#include "core/time/date_time.h"
#include "daily/word_guess/records/password_store.h"

/// The daily series: its gift days and the passing of one day into the next.
namespace NewGame::DailyGame::Password::SeriesRules {

/// `rewardDay` is the period of the gifts: 0 for none, -1 for every day.
bool IsGiftDay(int day, int rewardDay);
/// Which gift of the cycle comes next once `level` days have been won.
int GetLoopLevel(int level, int rewardDay);
Game::MyGame::Purchases GetLevelGift(int level, int rewardDay);

/// The series is open, and its game was started before today.
bool CanPlayGame(const PasswordStore& series, DateTime now);

struct RollOver {
    bool IsNewDay = false;
    bool WasReset = false; ///< The player stayed away for too long.
    bool Advanced = false; ///< The last day was won.
};

/// A won or lost day stays closed until the day after it, `persianDate` as yyyymmdd.
void CloseDay(PasswordStore& series, int persianDate);

/// Brings the series up to `now`. It starts again after more than `restartDays` days without a win; 0 is never.
RollOver NextDay(PasswordStore& series, DateTime now, int restartDays);

} // namespace NewGame::DailyGame::Password::SeriesRules
