#pragma once

#include "platform/data/json.h"

#include <QStringList>

// Records as maps and back. A record names its members with JSON_RECORD, and a map is a JSON object.
namespace Game::Utility {

namespace Reflection {

Json WithoutIgnored(const Json& map, const QStringList& ignored, const Json& allowed);
Json WithoutEmpty(const Json& map);
/// The values of a map, or those of each map of a list in turn.
Json Values(const Json& maps);

} // namespace Reflection

/// Nothing for a null map. An integer too wide for its member is 0; any other misfit throws a Json::exception.
template <typename Record>
std::optional<Record> DictionaryToObject(Json map)
{
    if (map.is_null())
        return std::nullopt;

    // A number that does not survive the trip through the record did not fit.
    const Json narrowed = map.get<Record>();
    for (const auto& [name, value] : narrowed.items()) {
        if (value.is_number_integer() && map.contains(name) && map[name].is_number_integer() && map[name] != value)
            map[name] = 0;
    }
    return map.get<Record>();
}

/// An ignored member is kept all the same when `allowed` holds its very value. A list gives a list of maps.
template <typename Record>
Json ObjectToDictionary(const Record& record, const QStringList& ignored = {}, const Json& allowed = Json::object())
{
    return Reflection::WithoutIgnored(Json(record), ignored, allowed);
}

/// Without the members that are null, empty texts or false. A list gives a list of maps.
template <typename Record>
Json ObjectToDictionaryIgnoreEmpty(const Record& record)
{
    return Reflection::WithoutEmpty(Json(record));
}

template <typename Record>
Json GetVariablesOfClass(const Record& record)
{
    return Reflection::Values(Json(record));
}

template <typename Record>
QString GetJsonVariablesOfClass(const Record& record)
{
    return DumpJson(GetVariablesOfClass(record));
}

} // namespace Game::Utility
