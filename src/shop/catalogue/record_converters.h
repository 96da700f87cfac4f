#pragma once

#include "platform/data/json.h"

// Copies between records whose members have the same names, in any case. A member that has no match, or whose value
// does not convert, is skipped with a warning.
namespace Game::Payment::SKULoader {

/// `target` with the values of `source`, each converted to the type of the member that it replaces.
Json CopyByName(const Json& source, Json target);

template <typename Target, typename Source>
std::optional<Target> ConvertClassToOtherClass(const Source& source)
{
    const Json members(source);
    if (!members.is_object())
        return std::nullopt;
    return CopyByName(members, Json(Target())).template get<Target>();
}

template <typename Target, typename Source>
std::vector<Target> ConvertClassListToOtherClassList(const std::vector<Source>& sources)
{
    std::vector<Target> targets;
    for (const Source& source : sources) {
        if (auto target = ConvertClassToOtherClass<Target>(source))
            targets.push_back(*std::move(target));
    }
    return targets;
}

template <typename Target, typename Source>
std::vector<Target> ConvertClassListByKey(const std::vector<Source>& sources)
{
    return ConvertClassListToOtherClassList<Target>(sources);
}

template <typename Target>
std::vector<Target> ConvertDictionaryListToClassList(const std::vector<Json>& maps)
{
    return ConvertClassListToOtherClassList<Target>(maps);
}

template <typename Target>
std::vector<Target> ConvertDictionaryToClassList(const Json& map)
{
    return ConvertDictionaryListToClassList<Target>(std::vector<Json>(map.empty() ? 0 : 1, map));
}

} // namespace Game::Payment::SKULoader
