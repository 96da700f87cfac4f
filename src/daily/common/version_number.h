#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace NewGame::DailyGame {

/// A dotted version, ordered number by number. A missing number counts as 0, so 1.2 equals 1.2.0.
class VersionNumber {
public:
    /// Nothing unless the text is numbers joined by points.
    static std::optional<VersionNumber> Parse(const QString& text);

    auto operator<=>(const VersionNumber&) const = default;

private:
    std::vector<uint> numbers_;
};

} // namespace NewGame::DailyGame
