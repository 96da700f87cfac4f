/*
 * Reads the key list from the store once, at construction, and saves it whole as JSON after each
 * change.
 */
#include "core/store/mirrored_keys.h"

#include "platform/data/json.h"
#include "platform/data/prefs.h"

namespace Game::Store {
namespace {

using Keys = std::vector<QString>;

constexpr auto ListKey = "ProfileKeys";

} // namespace

// Text that does not parse gives an empty list.
MirroredKeys::MirroredKeys() : keys_(FromJson<Keys>(Platform::Prefs::GetString(ListKey)).value_or(Keys())) {}

void MirroredKeys::Add(const QString& key)
{
    // `ProfileKeeper::Write` comes here each time, so a known key skips the save.
    if (std::ranges::find(keys_, key) != keys_.end())
        return;
    keys_.push_back(key);
    Save();
}

void MirroredKeys::Replace(Keys keys)
{
    keys_ = std::move(keys);
    Save();
}

void MirroredKeys::Save() const
{
    Platform::Prefs::Set(ListKey, ToJson(keys_));
}

} // namespace Game::Store
