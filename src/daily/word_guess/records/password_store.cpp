/*
 * Reads a saved record and books the end of a game in it. Parse builds on ReadAsWritten and puts a
 * new record in place of a text that fails its checks. BookVictory and BookLoss change the record
 * in memory only, and saving is left to the caller.
 */
#include "daily/word_guess/records/password_store.h"

#include "core/time/date_time.h"

namespace NewGame::DailyGame::Password {

std::optional<PasswordStore> PasswordStore::ReadAsWritten(const QString& text)
{
    // Each count grows by one a game, and the day of the series by one a day from the first.
    const auto isCount = [](int count) { return count >= 0 && count < std::numeric_limits<int>::max(); };
    std::optional<PasswordStore> record = FromJsonAsWritten<PasswordStore>(text);
    // 2147483646 still passes isCount and 2147483647 does not, which leaves room for one more ++.
    if (record && ((!record->BeginGame.isEmpty() && !DateTime::TryParse(record->BeginGame)) || record->Level < 1 ||
                   !std::ranges::all_of(std::array{record->Level, record->Completed, record->Victory, record->Lost,
                                                   record->BestStreak},
                                        isCount) ||
                   !std::ranges::all_of(record->Columns, isCount)))
        return std::nullopt;
    return record;
}

PasswordStore PasswordStore::Parse(const QString& text)
{
    PasswordStore record = ReadAsWritten(text).value_or(PasswordStore());
    // Columns may be stored with another length; after this, rows 0 to 5 exist, as at() in
    // BookVictory needs.
    record.Columns.resize(GuessRows);
    return record;
}

void BookVictory(PasswordStore& record, int row, int seconds, const QString& reply)
{
    ++record.Completed;
    ++record.Victory;
    ++record.Columns.at(row);
    // Comes after ++Victory: a streak of 4 with a best of 4 becomes 5 and 5.
    record.BestStreak = std::max(record.BestStreak, record.Victory);
    record.VictoryTime = seconds;
    record.Reply = reply;
    record.IsVictory = true;
    record.IsLost = false;
    record.IsClosed = true;
}

void BookLoss(PasswordStore& record, const QString& reply)
{
    ++record.Lost;
    record.Victory = 0;
    // An empty start counts as a game not yet begun. Level is left alone, so the same day is
    // offered again.
    record.BeginGame.clear();
    record.Reply = reply;
    record.IsLost = true;
    record.IsClosed = true;
    record.Gift = false;
}

} // namespace NewGame::DailyGame::Password
