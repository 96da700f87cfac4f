/*
 * Turns JSON values into text and text into JSON objects. A null value or an empty text silently
 * gives nothing, and a text that is no object gives nothing with a warning. The asynchronous forms
 * settle the empty case at once and leave the rest to their synchronous twins.
 */
#include "core/serialization/network_serialization.h"

#include "platform/device/log.h"

namespace Game::Network::Socket::NetworkSerialization {

void WarnOfFailure()
{
    Platform::Log::Warning("[ToJson] Error: the text is malformed or of another shape");
}

QString ToJson(const Json& object, Formatting formatting)
{
    if (object.is_null())
        return {};
    // An indent of -1 makes `dump` write a single line. The `replace` handler below substitutes
    // invalid UTF-8, where the default one would throw.
    const int indent = formatting == Formatting::Indented ? 2 : -1;
    return QString::fromStdString(object.dump(indent, ' ', false, Json::error_handler_t::replace));
}

Task<QString> ToJsonAsync(Json object, Formatting formatting)
{
    if (object.is_null())
        co_return QString();
    co_return co_await RunWorker([object = std::move(object), formatting] { return ToJson(object, formatting); });
}

std::optional<Json> ToDictionary(const QString& json)
{
    if (json.isEmpty())
        return std::nullopt;
    // Valid JSON of another kind, such as `[1]`, also falls through to the warning.
    if (std::optional<Json> parsed = ParseJson(json); parsed && parsed->is_object())
        return parsed;
    WarnOfFailure();
    return std::nullopt;
}

Task<std::optional<Json>> ToDictionaryAsync(QString json)
{
    if (json.isEmpty())
        co_return std::nullopt;
    co_return co_await RunWorker([json] { return ToDictionary(json); });
}

} // namespace Game::Network::Socket::NetworkSerialization
