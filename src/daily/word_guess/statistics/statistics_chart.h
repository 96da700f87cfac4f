#pragma once

#include "platform/scene/properties.h"
#include "platform/time/task.h"

#include <QQuickItem>

namespace NewGame::DailyGame::Password {

/// The bar of the games won in one row.
class StatisticsChart : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, ColumnNumber, columnNumber)
    PUBLISHED(int, WinNumber, winNumber)
    /// From 0 to 1.
    PUBLISHED(double, Fill, fill)

public:
    /// Counts up from nothing. The bar is full at `maximum`.
    void SetWin(int count, int maximum);

private:
    Task<> Grow(int count, int maximum);

    Task<> growth_;
};

} // namespace NewGame::DailyGame::Password
