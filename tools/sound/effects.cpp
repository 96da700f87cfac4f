/*
 * Turns a table of short scores into finished sound effects. Each row gives a file name, a
 * presence and a list of voices; Effects performs the voices into one clip, adds the row's echo,
 * trims the inaudible end and scales what is left to the row's peak. Gains inside a score
 * therefore only balance its voices against each other, while the presence decides how loud the
 * effect ends up. Adding an effect means adding a row.
 */
#include "sound/catalogue.h"
#include "sound/filters.h"
#include "sound/score.h"

namespace Synth {
namespace {

/// The more often a sound is heard, the quieter and drier it is.
struct Presence {
    // The level the finished clip is normalised to, where 1 is full scale in the written file. It
    // replaces whatever level the mix had: a lone voice with a gain of 0.5 peaks as high as one
    // with a gain of 1.
    double Peak;
    // The gain of the echo that Reverberate adds to the dry sound, which itself stays at full
    // strength. At 0 the clip still comes back two seconds longer, with only silence added, and
    // relies on Trim to lose it.
    double Reverb;
};

// Peak and echo rise together through these four levels, so a row picks one word for both. Between
// Touch and Motion the peak hardly differs, 0.28 against 0.3, and the echo makes the difference.
constexpr Presence Touch{0.28, 0};
constexpr Presence Motion{0.3, 0.15};
constexpr Presence Event{0.45, 0.3};
constexpr Presence Fanfare{0.62, 0.5};

struct Effect {
    // Becomes the file name, so it must be unique: two rows with the same name would write to the
    // same path, and the later one would replace the earlier. The view points at a string literal,
    // which outlives the table.
    std::string_view Name;
    Presence Level;
    // Voices begin together unless a start is given, and starts are plain seconds that do not
    // follow the other voices' steps. In WHEEL_WIN the santur's last chord is its seventh word, at
    // 6 * 0.09 = 0.54 s, and the chime and drum start at 0.54 to land on it; changing that step
    // means changing them too. Struck instruments ignore the held time, so for them "-" only
    // delays the next note, as "." does, whereas for a whoosh or slide the step also sets its
    // length.
    Score Voices;
};

// Effects lean on D, G and A, which both pieces of music share, so they never clash with it.
// clang-format off
const std::vector<Effect> Table{
    // Controls
    {"CLICK",           Touch,  {{Wood, "A5"}, {Tick, "D6", 0.1, 0.5}}},
    {"MENU_OPEN",       Motion, {{WhooshUp, "A4", 0.16, 0.4}, {Pluck, "D5 A5", 0.07}}},
    {"MENU_CLOSE",      Motion, {{WhooshDown, "A6", 0.14, 0.4}, {Pluck, "A4 D4", 0.06}}},
    {"BAR_FILL",        Motion, {{Wood, "D5 F5 G5 A5 C6 D6 F6 G6", 0.055}}},
    {"TALK",            Touch,  {{Wood, "G4 C5 A4", 0.055}}},

    // The board
    {"TYPE_KEYS",       Touch,  {{Wood, "D5"}, {Tick, "A6", 0.1, 0.25}}},
    {"BACKSPACE",       Touch,  {{SlideDown, "A4", 0.09}, {Tick, "D5", 0.1, 0.5}}},
    {"SELECT_LETTER",   Touch,  {{Pluck, "G5"}}},
    {"SELECT_QUESTION", Touch,  {{SlideUp, "G4", 0.07}, {Tick, "G5", 0.1, 0.3}}},
    {"NEXT_QUESTION",   Touch,  {{Wood, "G5 C6", 0.06}}},
    {"LETTER_EQUALS",   Motion, {{WhooshUp, "D5", 0.25, 0.6}, {Chime, "A5 D6", 0.06, 0.6}}},
    {"LETTER_MOVE",     Motion, {{Wood, "G5"}, {Chime, "G6", 0.1, 0.3}}},
    {"SELECT_PHOTO",    Motion, {{Tick, "A6 D6", 0.05}, {WhooshUp, "G5", 0.2, 0.6}}},
    {"CLOSE_PHOTO",     Motion, {{WhooshDown, "G7", 0.16, 0.6}, {Tick, "G5", 0.1, 1, 0.13}}},
    {"WORD_WRONG",      Event,  {{Pluck, "Bb3 G3", 0.13}, {Drum, "G2", 0.1, 0.4, 0.13}}},
    {"WORD_SUCCESS",    Event,  {{Santur, "D5 G5 A5 D6", 0.065}, {Chime, "D7", 0.1, 0.12, 0.2}}},
    {"ASK_FRIENDS",     Event,  {{Ney, "A4 G4 D5 -", 0.12}}},
    {"RINGS_ACTIVE",    Event,  {{Bell, "A5 E6", 0.11}}},
    {"RINGS_DONE",      Event,  {{Bell, "D6 A6 D7", 0.08}, {Santur, "D5", 0.1, 0.7}}},

    // Hints
    {"HINT_SELECT",                Motion, {{Chime, "G5 D6", 0.05}}},
    {"HINT_SHOW_LETTER",           Event,  {{Chime, "D6 G6 A6 D7", 0.04, 0.6}, {Bell, "A5", 0.1, 1, 0.16}}},
    {"HINT_EASTER",                Motion, {{WhooshDown, "D7 A6 G6", 0.12}, {Chime, "G6", 0.1, 0.4, 0.36}}},
    {"HINT_RANDOM_LETTER",         Event,  {{Drum, "D2"}, {WhooshDown, "A6", 0.45, 0.6}, {Chime, "A6 D6 G6 C7", 0.05, 0.3, 0.08}}},
    {"HINT_RANDOM_LETTER_MOVE",    Motion, {{SlideUp, "D5", 0.22, 0.6}, {WhooshUp, "G4", 0.25}}},
    {"HINT_RANDOM_LETTER_FLY",     Motion, {{WhooshUp, "C5", 0.35}, {Chime, "G6 A6 C7", 0.08, 0.25}}},
    {"HINT_RANDOM_LETTER_CONFIRM", Motion, {{Pluck, "D5+A5"}, {Chime, "A6", 0.1, 0.4}}},

    // The word guess
    {"GUESS_RIGHT",  Motion, {{Chime, "A5 D6", 0.06}, {Wood, "D5"}}},
    {"GUESS_NEAR",   Motion, {{Pluck, "F5"}, {Wood, "F4", 0.1, 0.5}}},
    {"GUESS_ABSENT", Touch,  {{Wood, "A3"}, {Tick, "A4", 0.1, 0.4}}},
    {"GUESS_LOST",   Event,  {{Santur, "A4 G4 F4 Ek4 - D4+D3", 0.17}}},

    // Coins and prizes
    {"COINS_ADD",        Touch,  {{Coin, "A6"}}},
    {"COINS_ADD_MORE",   Motion, {{Coin, "G6 A6 G6 C7 A6 D7", 0.055}}},
    {"COINS_COLLECT",    Motion, {{Coin, "D6 A6 F6 D7", 0.045}, {WhooshUp, "A4", 0.3, 0.3}}},
    {"PIGGY_COINS",      Event,  {{Coin, "C7 . A6 G6 A6", 0.05}, {Wood, "D4 . A3", 0.06, 0.9, 0.2}}},
    {"EXTRA_COLLECT",    Event,  {{Pluck, "G5 A5 D6", 0.05}, {Coin, "D7", 0.1, 0.5, 0.15}}},
    {"GIFT_PICK",        Event,  {{SlideUp, "A4", 0.08}, {Chime, "G5 B5 D6 G6", 0.06, 0.7, 0.07}}},
    {"REWARD_OPEN",      Fanfare, {{Santur, "G4 A4 B4 D5 G5 A5 B5+G5", 0.055}, {Bell, "G6", 0.1, 0.4, 0.33}}},
    {"REWARD_BUTTON",    Event,  {{Wood, "D5"}, {Coin, "D6 G6", 0.07, 0.8}}},
    {"DAILY_BONUS",      Event,  {{Bell, "G5 D6 B5 G6", 0.12}}},
    {"OFFER_OPEN",       Event,  {{Drum, "G3 G3", 0.09, 0.6}, {Santur, "A5+D5", 0.1, 1, 0.18}, {Chime, "D7 A6 D7", 0.07, 0.2, 0.25}}},
    {"PURCHASE_NORMAL",  Fanfare, {{Coin, "G6 D7 A6", 0.05, 0.6}, {Bell, "D6 G6", 0.12, 1, 0.15}}},
    {"PURCHASE_SPECIAL", Fanfare, {{Coin, "D6 G6 A6 D7 A6 G6 D7", 0.06, 0.5}, {Santur, "G4 D5 G5 B5 D6+G5", 0.1}, {Bell, "G6", 0.1, 0.5, 0.4}}},
    {"STAR_FLY",         Motion, {{SlideUp, "A5", 0.4, 0.3}, {Chime, "D6 G6 A6 C7 D7", 0.07, 0.5}}},
    {"STAR_LAND",        Event,  {{Bell, "D6+A6"}, {Drum, "D3", 0.1, 0.5}}},
    {"PIECE_FLY",        Motion, {{WhooshUp, "F4", 0.4}, {Pluck, "A4 D5", 0.12, 0.3}}},
    {"PIECE_LAND",       Event,  {{Tick, "G5 D6", 0.035}, {Wood, "G4"}, {Chime, "D6", 0.1, 0.4, 0.04}}},
    {"KEY_COLLECT",      Event,  {{Coin, "F6 G6 F6", 0.04, 0.6}, {Bell, "C6", 0.1, 0.8, 0.13}}},
    {"UNLOCK",           Event,  {{Tick, "D5 A5 . G4", 0.06}, {Santur, "G5 D6", 0.09, 0.8, 0.28}}},

    // Chests and the wheel
    {"CHEST_PICK",  Motion, {{Wood, "G3 D4", 0.07}, {Coin, "G6", 0.1, 0.25, 0.07}}},
    {"CHEST_FIXED", Event,  {{Drum, "A2"}, {Wood, "A3", 0.1, 0.7}, {Coin, "F6 D6", 0.05, 0.15, 0.04}}},
    {"CHEST_START", Event,  {{WhooshUp, "D4", 0.35, 0.6}, {Santur, "D4 A4 D5", 0.11}}},
    {"CHEST_IDLE",  Motion, {{Wood, "A3 C4 A3 C4 . A3", 0.07}, {Coin, "A6 . G6", 0.09, 0.15}}},
    {"CHEST_OPEN",  Fanfare, {{Wood, "D3 A3", 0.06}, {Santur, "D5 E5 G5 A5 B5 D6", 0.045, 0.7, 0.14}, {Bell, "D6+A6", 0.1, 0.4, 0.42}}},
    {"WHEEL_TICK",  Touch,  {{Tick, "G6"}, {Tick, "G5", 0.1, 0.5}}},
    {"WHEEL_OPEN",  Event,  {{Tick, "G6 G6 G6 G6 G6 G6", 0.05, 0.4}, {Pluck, "G4 B4 D5 G5 D5 G5", 0.08}}},
    {"WHEEL_WIN",   Fanfare, {{Santur, "D5 D5 D5 G5 - D5 G5+B5", 0.09}, {Chime, "G6 B6 D7 B6 G6", 0.07, 0.25, 0.54}, {Drum, "G2", 0.1, 0.6, 0.54}}},

    // Victories
    {"NEXT_LEVEL",      Event,  {{Pluck, "G4 A4 D5 G5", 0.06}, {WhooshUp, "G4", 0.35, 0.35}}},
    {"STARTUP_LEVELS",  Event,  {{Chime, "G5 A5 B5 D6 E6 G6 A6 B6 D7", 0.05}, {WhooshUp, "D5", 0.6, 0.3}}},
    {"VICTORY_LEVEL",   Fanfare, {{Santur, "G4 B4 D5 G5 - E5 F#5 G5+B5", 0.12}, {Santur, "G3 - C4 D4+G3", 0.28, 0.6}, {Drum, "G2 . G3 G2", 0.28, 0.5}}},
    {"VICTORY_CHAPTER", Fanfare, {{Santur, "D5 D5 G5 - A5 B5 C6 B5 A5 B5 G5 A5 B5 - D6 - G5+B5+G6", 0.12},
                                  {Santur, "G3 C4 D4 D4 G3+D4", 0.48, 0.7}, {Drum, "G2 G3 G2 G3 G2 G3 G3 G3 G2", 0.24, 0.5}}},
    {"CLAP_VICTORY",    Event,  {{Clap, "D6 C6 E6 D6 C6 D6 E6 C6", 0.19}, {Clap, "G6 F6 A6 F6 G6 A6 F6", 0.23, 0.7, 0.05},
                                 {Clap, "A5 B5 G5 A5 B5 G5 A5 B5", 0.17, 0.8, 0.11}, {Clap, "E6 B5 F6 C6 E6 B5 D6", 0.26, 0.5, 0.14}}},
    {"GAME_VICTORY_GRIL_1", Fanfare, {{Ney, "D5 G5 A5 B5 - A5 D6 - -", 0.13}, {Chime, "G6 . D6 G6", 0.26, 0.25}}},
    {"GAME_VICTORY_GRIL_2", Fanfare, {{Ney, "G5 E5 G5 A5 C6 B5 G5 - -", 0.13}, {Santur, "C5 . D5 G4", 0.26, 0.5}}},
    {"GAME_VICTORY_MAN_1",  Fanfare, {{Ney, "G3 - D4 - E4 D4 G4 - -", 0.14}, {Drum, "G2 G3 . G2", 0.28, 0.5}}},
    {"GAME_VICTORY_MAN_2",  Fanfare, {{Ney, "D4 B3 D4 - A4 - G4 - -", 0.14}, {Santur, "G3 . D3 G3", 0.28, 0.6}}},
    {"PRAISE_1", Event, {{Santur, "G5 A5 B5", 0.1}}},
    {"PRAISE_2", Event, {{Santur, "D5 G5 F#5 G5 D6", 0.085}}},
    {"PRAISE_3", Event, {{Ney, "A4 D5 G5 -", 0.11}, {Chime, "G6", 0.1, 0.3, 0.22}}},
    {"PRAISE_4", Event, {{Santur, "B5 A5 G5 A5 B5 D6+G5", 0.08}, {Drum, "G3", 0.1, 0.5, 0.4}}},
    {"PRAISE_5", Event, {{Santur, "G4 D5 G5 A5 D6 D6 G6+G5", 0.075}, {Bell, "D6", 0.1, 0.4, 0.45}}},
};
// clang-format on

} // namespace

std::vector<Sound> Effects()
{
    std::vector<Sound> sounds;
    for (const auto& [name, presence, score] : Table) {
        // The voices are mixed before the echo is added, so they share one room and the
        // reverberation runs once per effect, not once per voice.
        Clip clip = Reverberate(Perform(score), presence.Reverb);
        // Trim works on the mix before it is scaled. CLICK, for example, becomes
        // game/sound/CLICK.wav, and the .wav ending makes the writer choose 16-bit PCM.
        sounds.push_back({"game/sound/" + std::string(name) + ".wav", clip.Trim().Normalise(presence.Peak)});
    }
    return sounds;
}

} // namespace Synth
