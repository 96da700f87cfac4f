#pragma once

#include "platform/data/json.h"
#include "platform/time/task.h"

#include <QStringList>

namespace NewGame::DailyGame {

/// What came of fetching a JSON file.
template <typename Record>
struct Fetched {
    std::optional<Record> Value;
    QString ErrorLog; ///< Why the text that came could not be read; empty when none came.
};

/// "calendar/1403/140307/14030705.json" for the Persian date "14030705".
QString DayFilePath(const QString& date);

/// The body from the first mirror that answers within 10 s; empty when none does.
Task<QString> FetchText(QStringList mirrors);

template <typename Record>
Task<Fetched<Record>> FetchRecord(QStringList mirrors)
{
    const QString text = co_await FetchText(std::move(mirrors));
    if (text.isEmpty())
        co_return {};
    std::optional<Record> record = FromJson<Record>(text);
    const QString error = record ? "" : ParseJson(text) ? "UNEXPECTED_JSON" : "MALFORMED_JSON";
    co_return {std::move(record), error};
}

} // namespace NewGame::DailyGame
