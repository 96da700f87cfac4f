#pragma once

#include "platform/data/json.h"
#include "platform/data/prefs.h"

namespace Game::Cloud {

/// A stored key and its value as text: "[I]12", "[F]0.5", or a string as it is.
struct StoreList {
    QString key;
    QString value;

    JSON_RECORD(StoreList, key, value)
};

struct GameStoreList {
    std::vector<StoreList> Variables;

    /// -1 when there is no such entry.
    int IndexOf(const QString& key) const;
    /// Keeps the first entry of each key.
    void RemoveDuplicates();

    JSON_RECORD(GameStoreList, Variables)
};

QString ToTypedText(const Platform::Prefs::Value& value);
/// Nothing for an empty text or a number that does not read.
std::optional<Platform::Prefs::Value> FromTypedText(const QString& text);

} // namespace Game::Cloud
