#pragma once

namespace WordGame::GameCenter::Audio {

inline bool MUSIC = false;
inline bool SOUND = false;
/// The menu's music is the current one, not the level's.
inline bool MENU = false;

/// Sets both switches from the stored "Music2" and "Sound2", and the music's volume to match.
void LoadSwitches();

/// Makes that music the current one and starts it.
void Play(bool isMenu, double volume);
/// Sets the current music to full volume or to none.
void Status(bool isOn);

} // namespace WordGame::GameCenter::Audio
