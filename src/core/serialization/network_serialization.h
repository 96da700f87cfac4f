#pragma once

#include "platform/data/json.h"
#include "platform/time/worker.h"

/// Conversions that never throw: a failure gives nothing and a warning that does not quote the text. The
/// asynchronous forms convert a copy on a worker.
namespace Game::Network::Socket::NetworkSerialization {

enum class Formatting { None, Indented };

void WarnOfFailure();

/// Null for a null value.
QString ToJson(const Json& object, Formatting formatting = Formatting::None);
Task<QString> ToJsonAsync(Json object, Formatting formatting = Formatting::None);

/// A JSON object, or nothing.
std::optional<Json> ToDictionary(const QString& json);
Task<std::optional<Json>> ToDictionaryAsync(QString json);

template <typename Record>
std::optional<Record> ToObjectNormal(const QString& json)
{
    std::optional<Record> record = FromJson<Record>(json);
    if (!record && !json.isEmpty())
        WarnOfFailure();
    return record;
}

template <typename Record>
Task<std::optional<Record>> ToObjectNormalAsync(QString json)
{
    if (json.isEmpty())
        co_return std::nullopt;
    co_return co_await RunWorker([json] { return ToObjectNormal<Record>(json); });
}

/// As `ToObjectNormal`, for a text that must be a JSON object.
template <typename Record>
std::optional<Record> ToObject(const QString& json)
{
    return ToDictionary(json) ? ToObjectNormal<Record>(json) : std::nullopt;
}

template <typename Record>
Task<std::optional<Record>> ToObjectAsync(QString json)
{
    if (json.isEmpty())
        co_return std::nullopt;
    co_return co_await RunWorker([json] { return ToObject<Record>(json); });
}

} // namespace Game::Network::Socket::NetworkSerialization
