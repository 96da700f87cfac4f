#pragma once

#include <QString>

#include <vector>

namespace Game::Store {

namespace GameProfile {
enum class Type { String, Int, Float };
} // namespace GameProfile

/// The keys that a new or damaged profile takes over from the key-value store.
struct ProfileKeystore {
    struct KeyType {
        QString Key;
        GameProfile::Type Type = GameProfile::Type::String;
    };

    std::vector<KeyType> DefaultKeys;

    /// From the table "ProfileKeystore".
    static ProfileKeystore Load();
};

} // namespace Game::Store
