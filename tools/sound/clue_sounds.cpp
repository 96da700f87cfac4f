/*
 * Synthesises seven sounds and pairs each with the relative path it is written to. Rhythmic ones
 * are scores for Perform, given an echo except for the heartbeat; rain and wind shape noise sample
 * by sample, and the telephone places each blow at a computed moment. Noise and the filters carry
 * state from one call to the next, so the order of calls is part of the result. ClueSounds then
 * trims every clip and brings it to one shared peak.
 */
#include "sound/catalogue.h"
#include "sound/filters.h"
#include "sound/score.h"

#include <cmath>

namespace Synth {
namespace {

constexpr double Peak = 0.6;

Clip HandBell()
{
    return Reverberate(Perform({{Bell, "E6 E6 E6 E6 . . E6 E6 E6 E6", 0.3},
                                {Bell, "E6 E6 E6 . . . E6 E6 E6", 0.3, 0.6, 0.13},
                                {Coin, "B6 B6 B6 B6 . . B6 B6 B6 B6", 0.3, 0.3}}),
                       0.3);
}

Clip Clock()
{
    constexpr std::string_view TickTock = "G6 C6 G6 C6 G6 C6 G6 C6 G6 C6";
    return Reverberate(Perform({{Tick, TickTock, 0.5}, {Tick, TickTock, 0.5, 0.3, 0.022}}), 0.2);
}

Clip Rain()
{
    constexpr double Seconds = 5;
    Noise noise;
    BandPass hiss(1);
    Clip rain = Clip::From(Seconds, [&](double) { return 0.12 * hiss(noise(), 3200); });
    for (int drop = 0; drop < 900; ++drop) {
        // The fourth power favours faint, distant drops: 0.5 becomes 0.0625 and so a gain of
        // 0.025, while only values near 1 approach 0.4.
        const double nearness = std::pow(noise.Between(0, 1), 4);
        const Clip splash = Tick(noise.Between(1500, 5000), 0);
        rain.Mix(splash, noise.Between(0, Seconds), 0.4 * nearness);
    }
    for (int drip = 0; drip < 14; ++drip) {
        const Clip puddle = SlideUp(noise.Between(700, 1300), 0.035);
        rain.Mix(puddle, noise.Between(0, Seconds), 0.15);
    }
    return rain.Fade(0.5, 0.8);
}

/// A clapper shuttling between two gongs.
Clip Telephone()
{
    const Clip high = Bell(1480, 0).Mix(Coin(2350, 0));
    const Clip low = Bell(1175, 0).Mix(Coin(1900, 0));
    Clip ring;
    Noise noise;
    // Blows come 40 a second, high and low in turn, the last at about 1.075 s. The jitter of up to
    // 2 ms keeps the spacing from being perfectly even.
    for (int blow = 0; blow < 44; ++blow)
        ring.Mix(blow % 2 == 0 ? high : low, blow / 40.0 + noise.Between(0, 0.002));
    // The copy takes the mix, so the ring being added is not the clip that is growing.
    return Clip(ring).Mix(ring, 2.6);
}

Clip Heartbeat()
{
    return Perform({{Drum, "D2 D2 D2 D2 D2 D2", 0.85}, {Drum, "G2 G2 G2 G2 G2 G2", 0.85, 0.7, 0.27}});
}

Clip Wind()
{
    Noise noise;
    BandPass howl(14);
    BandPass whistle(22);
    BandPass rush(1.2);
    Clip wind = Clip::From(6, [&](double time) {
        const double gust = 0.55 + 0.3 * std::sin(1.9 * time - 1) + 0.15 * std::sin(4.3 * time);
        // One noise value feeds all three filters, so they shape the same air. The gust stays
        // between 0.1 and 1, which moves the howl between 322 and 700 Hz.
        const double air = noise();
        return gust * (howl(air, 280 + 420 * gust) + 0.5 * whistle(air, 620 + 700 * gust) + 0.15 * rush(air, 500));
    });
    return wind.Fade(0.8, 1.2);
}

Clip Drumming()
{
    return Reverberate(
        Perform(
            {{Drum, "F2 . . F2 . . | F2 . . F2 . . | F2 . . F2 . . | F2 . F2 F2 . . | F2", 0.16},
             {Drum, ". . F3 . F3 F3 | . . F3 . F3 . | . . F3 . F3 F3 | . F3 . . F3 F3", 0.16, 0.6},
             {Clap, "A4 . A5 A4 A5 A5 | A4 . A5 A4 A5 . | A4 . A5 A4 A5 A5 | A4 A5 A4 A4 A5 A5 | A4", 0.16, 0.3}}),
        0.3);
}

} // namespace

std::vector<Sound> ClueSounds()
{
    const std::string bundled = "game/PUZZLE/SOUND/";
    const std::string served = "server/static/server/velmorinta/contents/sound/";
    const std::string calendar = "server/static/server/velmorinta/dailygame/contents/sound/";
    std::vector<Sound> sounds{
        {bundled + "sound_bell.wav", HandBell()},  {bundled + "sound_clock.wav", Clock()},
        {bundled + "sound_rain.wav", Rain()},      {served + "sound_phone.mp3", Telephone()},
        {served + "sound_heart.mp3", Heartbeat()}, {calendar + "sound_wind.mp3", Wind()},
        {calendar + "sound_drum.mp3", Drumming()},
    };
    for (Sound& sound : sounds)
        sound.Audio.Trim().Normalise(Peak);
    return sounds;
}

} // namespace Synth
