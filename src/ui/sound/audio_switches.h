#pragma once

#include "core/hub/game_center.h"

namespace WordGame::GameCenter::Audio {

/// Sets both switches from the stored "Music2" and "Sound2", and the music's volume to match.
void LoadSwitches();

/// Makes that music the current one and starts it.
void Play(bool isMenu, double volume);
/// Sets the current music to full volume or to none.
void Status(bool isOn);

} // namespace WordGame::GameCenter::Audio
