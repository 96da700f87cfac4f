#pragma once

#include <QString>

#include <span>
#include <string_view>

/// The game's readers of outside bytes, for the fuzzer and for the test that replays its corpus.
namespace Fuzz {

struct Reader {
    /// Also the name of its folder in `corpus/`.
    std::string_view Name;
    /// Parses the text as the game does and runs the rules that use the result. Throws when one breaks its promise.
    void (*Read)(const QString& text);
};

std::span<const Reader> Readers();

} // namespace Fuzz
