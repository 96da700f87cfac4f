#pragma once

#include "core/calendar/build_days.h"
#include "daily/calendar/daily_reward.h"
#include "daily/calendar/day_contents.h"
#include "daily/calendar/star_record.h"

#include <QQmlComponent>

namespace NewGame::DailyGame::DailyGame {

/// Shows one month as a grid of days above its star bar, and keeps that month's record.
class BuildCalendar : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Month, month)
    PUBLISHED(bool, MonthNext, monthNext)
    PUBLISHED(bool, MonthPrevious, monthPrevious)
    /// The rows of the grid that hold a day.
    PUBLISHED(int, Weeks, weeks, 5)

    REFERENCE(NewGame::DailyGame::DailyGame::DailyReward, Bar, bar)
    REFERENCE(QQuickItem, DayGrid, dayGrid)
    /// The templates of a cell and of the flying star.
    REFERENCE(QQmlComponent, DayContent, dayContent)
    REFERENCE(QQmlComponent, StarCollect, starCollect)

public:
    /// The coins of each chest. One that the list lacks holds none.
    void SetRewards(std::vector<int> rewards);
    int Reward(int chest) const { return rewards_.at(chest); }

    /// Shows the navigator's month.
    void Setup(const BuildDays& navigator);

    const StarRecord& Stars() const { return stars_; }
    /// The day tapped last, if any has been since `Setup`.
    std::optional<PersianDate> GetSelectDate() const;

    /// Stores a day's entry and shows it.
    void StarDay(int day, DayEntry entry);
    /// Stores that the chest has been paid.
    void ConfirmStars(int chest);

    /// Gives a freshly solved day its star and flies that to the bar.
    Task<> SetStarAnimation(int day);

signals:
    void daySelected(NewGame::DailyGame::DailyGame::DailyPlay request);

private:
    void MakeCells();
    DayContents* Cell(int day) const;
    /// Gives the cell the look of its entry.
    void ChangeDay(int day);
    void ShowBar();
    void Select(int day);
    Task<> CollectStar(QPointF from);

    BuildDays buildDay_;
    StarRecord stars_;
    std::vector<int> rewards_ = std::vector(ChestCount, 0);
    std::vector<DayContents*> content_;
    std::optional<int> normalSelect_;
};

} // namespace NewGame::DailyGame::DailyGame
