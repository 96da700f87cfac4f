/*
 * Loads the music and effects switches and controls the current music. `Play` records its choice
 * in `MENU`, which `Status` reads to know whose volume to change.
 */
#include "ui/sound/audio_switches.h"

#include "platform/data/prefs.h"
#include "ui/sound/game_sound.h"

namespace WordGame::GameCenter::Audio {

void LoadSwitches()
{
    // With nothing stored a switch is on; any stored value but 1 turns it off.
    MUSIC = Platform::Prefs::GetInt("Music2", 1) == 1;
    SOUND = Platform::Prefs::GetInt("Sound2", 1) == 1;
    Status(MUSIC);
}

void Play(bool isMenu, double volume)
{
    MENU = isMenu;
    if (!GameSound::Core)
        return;
    Platform::AudioChannel& channel = GameSound::Core->MusicSource(isMenu);
    channel.SetVolume(volume);
    channel.Play();
}

void Status(bool isOn)
{
    if (GameSound::Core)
        GameSound::Core->MusicSource(MENU).SetVolume(isOn ? GameSound::Core->MaxVolume() : 0);
}

} // namespace WordGame::GameCenter::Audio
