#pragma once

#include <QString>

#include <vector>

namespace Game::Store {

/// The keys whose stored values belong in the profile. The list is itself in the key-value store and so shares each
/// value's commit, which lets a profile that a crash left behind catch up.
class MirroredKeys {
public:
    MirroredKeys();

    const std::vector<QString>& All() const { return keys_; }
    void Add(const QString& key);
    void Replace(std::vector<QString> keys);

private:
    void Save() const;

    std::vector<QString> keys_;
};

} // namespace Game::Store
