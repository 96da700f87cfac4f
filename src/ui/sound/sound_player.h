/*
 * Gives C++ code compile-time names for the effect clips, so that a mistyped name fails to build
 * instead of naming a clip that does not exist. Each single constant holds "sound/" followed by
 * its own name, the same path that `Sounds::Play` builds from a name given in QML. The arrays at
 * the end group clips that can stand in for one another.
 */
#pragma once

#include <array>

/// The named effects.
namespace SoundPlayer {

// Keep constant and path in step: if only one were renamed, QML and C++ would reach different
// clips by the same name. The type is `const char*`, so `==` between two of these compares
// addresses, not text.
inline constexpr auto SELECT_LETTER = "sound/SELECT_LETTER";
inline constexpr auto LETTER_EQUALS = "sound/LETTER_EQUALS";
inline constexpr auto LETTER_MOVE = "sound/LETTER_MOVE";
inline constexpr auto SELECT_QUESTION = "sound/SELECT_QUESTION";
inline constexpr auto NEXT_QUESTION = "sound/NEXT_QUESTION";
inline constexpr auto SELECT_PHOTO = "sound/SELECT_PHOTO";
inline constexpr auto CLOSE_PHOTO = "sound/CLOSE_PHOTO";
inline constexpr auto TYPE_KEYS = "sound/TYPE_KEYS";
inline constexpr auto BACKSPACE = "sound/BACKSPACE";
inline constexpr auto ASK_FRIENDS = "sound/ASK_FRIENDS";
inline constexpr auto HINT_SELECT = "sound/HINT_SELECT";
inline constexpr auto HINT_SHOW_LETTER = "sound/HINT_SHOW_LETTER";
inline constexpr auto HINT_EASTER = "sound/HINT_EASTER";
inline constexpr auto HINT_RANDOM_LETTER = "sound/HINT_RANDOM_LETTER";
inline constexpr auto HINT_RANDOM_LETTER_MOVE = "sound/HINT_RANDOM_LETTER_MOVE";
inline constexpr auto HINT_RANDOM_LETTER_FLY = "sound/HINT_RANDOM_LETTER_FLY";
inline constexpr auto HINT_RANDOM_LETTER_CONFIRM = "sound/HINT_RANDOM_LETTER_CONFIRM";
inline constexpr auto RINGS_ACTIVE = "sound/RINGS_ACTIVE";
inline constexpr auto RINGS_DONE = "sound/RINGS_DONE";
inline constexpr auto GIFT_PICK = "sound/GIFT_PICK";
inline constexpr auto CHEST_PICK = "sound/CHEST_PICK";
inline constexpr auto CHEST_FIXED = "sound/CHEST_FIXED";
inline constexpr auto CHEST_START = "sound/CHEST_START";
inline constexpr auto CHEST_IDLE = "sound/CHEST_IDLE";
inline constexpr auto CHEST_OPEN = "sound/CHEST_OPEN";
inline constexpr auto WORD_WRONG = "sound/WORD_WRONG";
inline constexpr auto WORD_SUCCESS = "sound/WORD_SUCCESS";
inline constexpr auto VICTORY_LEVEL = "sound/VICTORY_LEVEL";
inline constexpr auto VICTORY_CHAPTER = "sound/VICTORY_CHAPTER";
inline constexpr auto COINS_COLLECT = "sound/COINS_COLLECT";
inline constexpr auto COINS_ADD = "sound/COINS_ADD";
inline constexpr auto COINS_ADD_MORE = "sound/COINS_ADD_MORE";
inline constexpr auto EXTRA_COLLECT = "sound/EXTRA_COLLECT";
inline constexpr auto NEXT_LEVEL = "sound/NEXT_LEVEL";
inline constexpr auto MENU_OPEN = "sound/MENU_OPEN";
inline constexpr auto MENU_CLOSE = "sound/MENU_CLOSE";
inline constexpr auto DAILY_BONUS = "sound/DAILY_BONUS";
inline constexpr auto STARTUP_LEVELS = "sound/STARTUP_LEVELS";
inline constexpr auto CLAP_VICTORY = "sound/CLAP_VICTORY";
inline constexpr auto PURCHASE_NORMAL = "sound/PURCHASE_NORMAL";
inline constexpr auto PURCHASE_SPECIAL = "sound/PURCHASE_SPECIAL";

// The cheers for a finished chapter picture, to pick from.
inline constexpr std::array GAME_VICTORY_GRIL{"sound/GAME_VICTORY_GRIL_1", "sound/GAME_VICTORY_GRIL_2"};
// The array's size follows from its list, so a third clip makes `size()` 3; pick by `size()`, not
// by a fixed 2. Indexes start at 0 but the names at 1: index 0 is the clip that ends in `_1`.
inline constexpr std::array GAME_VICTORY_MAN{"sound/GAME_VICTORY_MAN_1", "sound/GAME_VICTORY_MAN_2"};

} // namespace SoundPlayer
