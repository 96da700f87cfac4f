#include "core/utility/reflection.h"

namespace Game::Utility::Reflection {
namespace {

using Filter = std::function<bool(const std::string& name, const Json& value)>;

/// The members of a map, or of each map of a list, that pass.
Json Keep(const Json& maps, const Filter& passes)
{
    Json kept = maps.is_array() ? Json::array() : Json::object();
    for (const auto& [name, value] : maps.items()) {
        if (maps.is_array())
            kept.push_back(Keep(value, passes));
        else if (passes(name, value))
            kept[name] = value;
    }
    return kept;
}

std::string TextOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

Json WithoutIgnored(const Json& map, const QStringList& ignored, const Json& allowed)
{
    return Keep(map, [&](const std::string& name, const Json& value) {
        return !ignored.contains(QString::fromStdString(name)) ||
               (allowed.contains(name) && TextOf(allowed[name]) == TextOf(value));
    });
}

Json WithoutEmpty(const Json& map)
{
    return Keep(map, [](const std::string&, const Json& value) {
        return !value.is_null() && value != Json("") && value != Json(false);
    });
}

Json Values(const Json& maps)
{
    Json values = Json::array();
    for (const Json& map : maps.is_array() ? maps : Json::array({maps})) {
        for (const Json& value : map)
            values.push_back(value);
    }
    return values;
}

} // namespace Game::Utility::Reflection
