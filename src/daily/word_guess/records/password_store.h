#pragma once

#include "platform/data/json.h"

#include <vector>

namespace NewGame::DailyGame::Password {

/// The guesses that a player has for one word.
inline constexpr int GuessRows = 6;

/// The progress of the daily series, of one friend's challenge, or of all friend games together.
struct PasswordStore {
    /// Nothing unless the text is a record as the game writes it: its counts whole numbers from 0, its day from 1,
    /// its start a stored moment or empty.
    static std::optional<PasswordStore> ReadAsWritten(const QString& text);
    /// A new record when the text cannot be read.
    static PasswordStore Parse(const QString& text);

    bool HoldsChallenge() const { return FriendsCode.size() > 3; }

    int Level = 1;     ///< The day of the series that is on offer.
    int WinUpdate = 0; ///< The Persian date of the last word won, as yyyymmdd.
    int NextDay = 0;   ///< The Persian date from which the next roll-over is due; 0 is at once.
    QString BeginGame; ///< When the current game was first started; empty before that.
    bool IsVictory = false;
    bool IsLost = false;
    bool IsClosed = false; ///< The game is over, or is the player's own challenge.
    bool Gift = false;     ///< A gift day was won and its gift is still to be collected.
    int VictoryTime = 0;   ///< In seconds.
    int Completed = 0;     ///< Games won.
    int Victory = 0;       ///< The current streak.
    int Lost = 0;
    QString Reply; ///< The answer of the last finished game.
    QString Name;
    QString FriendsCode; ///< Empty for a free slot.
    int BestStreak = 0;
    std::vector<int> Columns = std::vector<int>(GuessRows); ///< Wins by the row of the right guess.

    JSON_RECORD(PasswordStore, Level, WinUpdate, NextDay, BeginGame, IsVictory, IsLost, IsClosed, Gift, VictoryTime,
                Completed, Victory, Lost, Reply, Name, FriendsCode, BestStreak, Columns)
};

void BookVictory(PasswordStore& record, int row, int seconds, const QString& reply);
void BookLoss(PasswordStore& record, const QString& reply);

} // namespace NewGame::DailyGame::Password
