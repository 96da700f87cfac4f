#pragma once

#include "core/store/save_api.h"

/// What a won story level leaves for the menu to collect.
namespace WinFlags {

/// A story level was won, and its collection on the level page is due.
inline bool VictoryLevel = false;
/// That win finished a chapter for the first time.
inline bool VictoryChapter = false;
/// The collection is running.
inline bool VictoryPause = false;

/// The finished chapters whose chest has yet to pay. Stored, as the player may quit before opening it.
inline constinit WordGame::GameCenter::Store::Counter PictureChests{"PictureChests"};

} // namespace WinFlags
