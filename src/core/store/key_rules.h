#pragma once

#include "platform/data/prefs.h"

#include <functional>
#include <set>

/// What a sound stored value of each key that the profile mirrors is, so that a damaged row of the key-value store
/// neither passes into the profile nor goes unmended from it.
namespace Game::Store::KeyRules {

struct Rule {
    std::function<bool(const Platform::Prefs::Value&)> IsSound;
    /// The game itself deletes the key, so a missing row may be its own doing just before a kill.
    bool IsDeletable = true;
};

/// The key's rule: its type and range from the table, and the check of its owner where one was added. A key that
/// neither names takes any value and may be missing.
Rule Of(const QString& key);
/// Whether the table has a rule for the key.
bool IsListed(const QString& key);
/// The keys that the table or an owner names one by one.
std::set<QString> Named();

/// The owner of a record adds the check of its form to the table's, for a key or a family of keys.
void Refine(const QString& pattern, std::function<bool(const Platform::Prefs::Value&)> isSound);

} // namespace Game::Store::KeyRules
