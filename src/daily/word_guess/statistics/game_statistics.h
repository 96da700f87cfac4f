#pragma once

#include "daily/word_guess/records/password_store.h"
#include "daily/word_guess/statistics/statistics_chart.h"
#include "platform/scene/scene_component.h"

namespace NewGame::DailyGame::Password {

enum class StatsType { Daily, Friends };

/// The player's record in the daily series or in friend games.
class GameStatistics : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, StatsTitle, statsTitle)
    PUBLISHED(QString, BestStreak, bestStreak)
    PUBLISHED(QString, VictoryStreak, victoryStreak)
    PUBLISHED(QString, WinRate, winRate)
    /// Games finished, won or lost.
    PUBLISHED(QString, Completed, completed)

    REFERENCE(QQuickItem, StatisticsPanel, statisticsPanel)
    /// The template of a bar, and the column that holds the bars.
    REFERENCE(QQmlComponent, Bar, bar)
    REFERENCE(QQuickItem, Chart, chart)

public:
    Q_INVOKABLE Task<> Open() { return Show(StatsType::Daily, "آمـار چـالش روزانـه"); }
    Q_INVOKABLE Task<> OpenFriends() { return Show(StatsType::Friends, "آمـار چـالش دوستـان"); }
    Q_INVOKABLE void Share() const;

    void Setup(StatsType type, const QString& title);
    /// Counts only the challenges that are still in the list.
    Q_INVOKABLE void FriendsSetup(const QString& title);

private:
    Task<> Show(StatsType type, QString title);
    void StatisticsInit(StatsType type, const QString& title, const PasswordStore& record);
    void ChartInit(const std::vector<int>& wins);

    StatsType type_ = StatsType::Daily;
    std::vector<StatisticsChart*> bars_;
};

} // namespace NewGame::DailyGame::Password
