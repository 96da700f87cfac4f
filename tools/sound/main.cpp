/*
 * Writes every sound of the three catalogues below the folder given on the command line. Each
 * group is synthesised in full before its first file is written, and the first failure stops the
 * run, leaving earlier files in place. The program returns 0 on success, 1 on an exception and 2
 * on wrong usage.
 */
#include "sound/catalogue.h"

#include <filesystem>
#include <iostream>
#include <sndfile.hh>
#include <span>

namespace {

void Write(const Synth::Clip& clip, const std::filesystem::path& path)
{
    const int format =
        path.extension() == ".mp3" ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    std::filesystem::create_directories(path.parent_path());
    SndfileHandle file(path.string(), SFM_WRITE, format, 1, Synth::SampleRate);
    const auto samples = clip.Samples();
    // A short write counts as a failure, even when the file opened without error.
    if (file.error() != 0 || file.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(path.string() + ": " + file.strError());
}

} // namespace

int main(int argc, char** argv)
try {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 2 || arguments[1][0] == '-') {
        std::cerr
            << "Usage: velmorinta-sounds FOLDER\nSynthesises the game's sounds into the packed content FOLDER.\n";
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    for (const auto group : {Synth::Effects, Synth::Music, Synth::ClueSounds})
        for (const auto& [path, clip] : group())
            Write(clip, folder / path);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velmorinta-sounds: " << error.what() << '\n';
    return 1;
}
