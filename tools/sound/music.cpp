/*
 * Writes two looping pieces as scores and renders them with the same chain: perform, reverberate,
 * loop, normalise. Steps and starts are multiples of a quaver or bar, so changing Quaver changes
 * the tempo without pulling the voices apart. The echo has to come before the loop, since what
 * rings past the last bar is folded onto the start, and normalising comes last because folding
 * adds samples together.
 */
#include "sound/catalogue.h"
#include "sound/filters.h"
#include "sound/score.h"

namespace Synth {
namespace {

constexpr double Peak = 0.4;
constexpr double Reverb = 0.7;

/// Sixteen bars of a lilting six-eight in the mode of Shur, on D.
Clip MenuTheme()
{
    constexpr double Quaver = 0.28;
    constexpr double Bar = 6 * Quaver;
    const Score score{
        {Santur,
         "D5 - D5 C5 D5 Ek5 | F5 - Ek5 D5 - - | F5 - F5 Ek5 F5 G5 | F5 Ek5 D5 Ek5 - - |"
         "G5 - G5 F5 G5 A5  | G5 - F5 Ek5 - D5 | Ek5 F5 Ek5 D5 C5 Ek5 | D5 - - . . A4 |"
         "D4 A4 D5 . A4 .   | D4 A4 F5 . D5 . | C4 G4 C5 . G4 . | D4 A4 D5 . . G5 |"
         "A5 - G5 Bb5 A5 G5 | F5 G5 F5 Ek5 - D5 | C5 D5 Ek5 F5 Ek5 C5 | D5 - - . A4 C5",
         Quaver},
        {Ney, "A4 - - - G4 A4 | Bb4 - A4 A4 - - | G4 - - F4 Ek4 F4 | D4 - - - - .", Quaver, 0.5, 8 * Bar},
        {Santur, "D3 A3 D3 A3 F3 C4 C3 G3 G3 D4 G3 C4 C3 G3 D3 A3 | D3 . D3 . C3 . D3 . F3 C4 G3 D4 C3 G3 D3 A3",
         Bar / 2, 0.55},
        {Drum, "D2 D2 D2 D2 D2 D2 D2 D2 D2 D2 D2 D2 D2 D2 D2 D2", Bar, 0.3},
        {Drum, "A3 A3 A3 A3 A3 A3 A3 A3 A3 A3 A3 A3 A3 A3 A3 A3", Bar, 0.1, 3 * Quaver},
        {Tick, "D5 D5 D5 D5 D5 D5 D5 D5 D5 D5 D5 D5 D5 D5 D5 D5", Bar, 0.07, 5 * Quaver},
        {Drone, "D3 D3 D3 D3", 4 * Bar, 0.09},
    };
    // Sixteen bars of 1.68 s make a loop of 26.88 s. Each drone note sounds for twice its four
    // bars, so the last one runs four bars past the end and folds under the first one's swell.
    return Reverberate(Perform(score), Reverb).Loop(16 * Bar).Normalise(Peak);
}

/// Eight slow, sparse bars in the mode of Mahur, on G, with no drum: it must leave room to think.
Clip LevelTheme()
{
    constexpr double Quaver = 0.45;
    constexpr double Bar = 8 * Quaver;
    const Score score{
        {Santur,
         "G4 . D5 . C5 B4 A4 . | B4 . . G4 . . . . | A4 . C5 . E5 D5 C5 . | D5 . . . . . . . |"
         "G5 . F5 E5 D5 . C5 . | D5 . B4 . G4 . . . | C5 B4 A4 . B4 A4 F#4 . | G4 . . . . . D4 .",
         Quaver, 0.8},
        {Santur, "G3 D4 G3 D4 A3 E4 G3 D4 C3 G3 G3 D4 A3 D3 G3 .", Bar / 2, 0.45},
        {Chime, ". D6 . G6 . B5 . D6", Bar, 0.1, 5 * Quaver},
        {Drone, "G2+D3 G2+D3 G2+D3 G2+D3", 2 * Bar, 0.07},
    };
    // Peaks at 0.32, a fifth below the menu theme.
    return Reverberate(Perform(score), Reverb).Loop(8 * Bar).Normalise(0.8 * Peak);
}

} // namespace

std::vector<Sound> Music()
{
    return {{"game/sound/MUSIC_MENU.wav", MenuTheme()}, {"game/sound/MUSIC_LEVEL.wav", LevelTheme()}};
}

} // namespace Synth
