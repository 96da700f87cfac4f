/*
 * Builds a day's relative path by cutting year and month from the date's front, and fetches text,
 * dropping whatever a failed request returned.
 */
#include "daily/common/daily_files.h"

#include "core/url/game_url.h"

namespace NewGame::DailyGame {

QString DayFilePath(const QString& date)
{
    return QString("calendar/%1/%2/%3.json").arg(date.left(4), date.left(6), date);
}

Task<QString> FetchText(QStringList mirrors)
{
    constexpr int TimeoutSeconds = 10;

    const Game::URL::GameURL request(TimeoutSeconds);
    const QString text = co_await request.GetContents(mirrors);
    co_return request.Succeeded() ? text : QString();
}

} // namespace NewGame::DailyGame
