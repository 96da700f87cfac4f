/*
 * Fills the statistics panel from a PasswordStore. Open and OpenFriends go through Show, which has
 * Setup pick the record by type and then raises the panel. FriendsSetup feeds a summed record into
 * the same StatisticsInit, but sends no event and opens no panel. Both ways end in ChartInit,
 * which sets a bar for each guess row.
 */
#include "daily/word_guess/statistics/game_statistics.h"

#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/statistics/statistics_rules.h"
#include "meta/settings/game_settings.h"
#include "platform/scene/items.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {

Task<> GameStatistics::Show(StatsType type, QString title)
{
    Setup(type, title);
    co_await Delay(100ms);
    MessageManager::OpenPanel(StatisticsPanel());
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

void GameStatistics::Setup(StatsType type, const QString& title)
{
    const bool isFriends = type == StatsType::Friends;
    StatisticsInit(type, title, isFriends ? FriendsManager::FriendsStore : DailyPasswordManager::Series());
    DailyPasswordManager::SendEvent(isFriends ? "FRIENDS_" : "GAME_CHART");
}

void GameStatistics::FriendsSetup(const QString& title)
{
    StatisticsInit(StatsType::Friends, title, SumOfChallenges(DailyPasswordManager::LevelStore));
}

void GameStatistics::StatisticsInit(StatsType type, const QString& title, const PasswordStore& record)
{
    const int rate = Password::WinRate(record);
    // Share reads this later to choose its event name.
    type_ = type;
    SetStatsTitle(title);
    SetBestStreak(QString::number(record.BestStreak));
    SetVictoryStreak(QString::number(record.Victory));
    // A rate of 67 shows as %67.
    SetWinRate(rate > 0 ? '%' + QString::number(rate) : "0");
    SetCompleted(QString::number(record.Completed + record.Lost));
    ChartInit(record.Columns);
}

void GameStatistics::ChartInit(const std::vector<int>& wins)
{
    for (int row = 0; row < GuessRows; ++row) {
        // Bars are created on the first fill and reused afterwards, so reopening the panel adds
        // none.
        if (row == std::ssize(bars_))
            bars_.push_back(Instantiate<StatisticsChart>(Bar(), Chart(), {{"columnNumber", row + 1}}));
        // The largest count is the scale for every bar: if it is 4, a row with 2 wins fills to
        // 0.5. The index is unchecked, so the list needs at least GuessRows entries.
        bars_[row]->SetWin(wins[row], std::ranges::max(wins));
    }
}

void GameStatistics::Share() const
{
    GameSettings::GamePasswordStatsSahre();
    DailyPasswordManager::SendEvent(type_ == StatsType::Friends ? "STATISTICS_FRIENDS_OPEN_SHARE"
                                                                : "STATISTICS_OPEN_SHARE");
}

} // namespace NewGame::DailyGame::Password
