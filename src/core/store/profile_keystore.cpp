/*
 * Flattens the table's three lists of key names, one for each value type, into a single list in
 * which each key carries its type.
 */
#include "core/store/profile_keystore.h"

#include "platform/data/resources.h"

namespace Game::Store {
namespace {

struct KeysByType {
    std::vector<QString> String;
    std::vector<QString> Int;
    std::vector<QString> Float;

    JSON_RECORD(KeysByType, String, Int, Float)
};

} // namespace

ProfileKeystore ProfileKeystore::Load()
{
    ProfileKeystore keystore;
    const auto add = [&keystore](const std::vector<QString>& keys, GameProfile::Type type) {
        for (const QString& key : keys)
            keystore.DefaultKeys.push_back({key, type});
    };

    // A key named under two types would enter the list twice, as nothing here looks for
    // duplicates.
    const auto table = Platform::Resources::Table<KeysByType>("ProfileKeystore");
    add(table.String, GameProfile::Type::String);
    add(table.Int, GameProfile::Type::Int);
    add(table.Float, GameProfile::Type::Float);
    return keystore;
}

} // namespace Game::Store
