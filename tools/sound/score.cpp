/*
 * Turns written notes into sound. Perform lets each voice play into one growing clip, Play places
 * every word of a voice on its step, and Hertz converts a pitch name into a frequency. Bar marks
 * are separators and take no time, so only words move the clock.
 */
#include "sound/score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
    for (auto begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, begin);
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

double Accidental(char sign)
{
    switch (sign) {
    case '#': return 1;
    case 'b': return -1;
    case 'k': return -0.5;
    default: return 0;
    }
}

void Play(const Voice& voice, Clip& out)
{
    const auto words = Split(voice.Notes, " |");
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (*word == "-" || *word == ".")
            continue;
        // Finds the first word that is not a hold: with a step of 0.12, "D5 -" is held for 0.24 s.
        const auto release = std::find_if(word + 1, words.end(), [](auto next) { return next != "-"; });
        const double start = voice.Start + voice.Step * static_cast<double>(word - words.begin());
        const double held = voice.Step * static_cast<double>(release - word);
        for (const std::string_view pitch : Split(*word, "+"))
            out.Mix(voice.Play(Hertz(pitch), held), start, voice.Gain);
    }
}

} // namespace

double Hertz(std::string_view name)
{
    constexpr std::string_view Semitones = "C D EF G A B";
    if (name.size() < 2 || Semitones.find(name.front()) == std::string_view::npos)
        throw std::invalid_argument("not a pitch: " + std::string(name));
    // Without an accidental, name[1] is the octave digit, which Accidental counts as 0.
    const double semitone = static_cast<double>(Semitones.find(name.front())) + Accidental(name[1]);
    const int octave = name.back() - '0';
    // A4 has semitone 9 and gives exactly 440. Ek4 has 4 - 0.5 = 3.5 and gives about 320 Hz.
    return 440 * std::exp2(octave - 4 + (semitone - 9) / 12);
}

Clip Perform(const Score& score)
{
    Clip clip;
    for (const Voice& voice : score)
        Play(voice, clip);
    return clip;
}

} // namespace Synth
