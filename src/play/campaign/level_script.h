#pragma once

#include "platform/time/task.h"
#include "play/campaign/level_store.h"

/// The working copy of the campaign record, which lives as long as the process. Every change is written at once.
namespace LevelScript {

/// Lets a sound record in the profile stand in for a damaged one in the store, at start.
void Guard();

/// Starts again from what is stored, or from level 1. The first use of the record does this by itself.
void Create();

/// Reads the record again and publishes it to the hub.
const LevelStore& Load();
const LevelStore& Get();

/// Books a won level. True when it finished a chapter for the first time.
bool NextLevel();
void Save();

// Neither changes anything when the chapter does not exist.
/// Moves the played position.
void Jump(int current, int chapter, int level);
/// Moves the high-water mark.
void MainJump(int current, int chapter, int level);

/// Moves both to this level, if there is one, and reloads the scene.
Task<> SetAdvanceLevel(int levelNumber);

} // namespace LevelScript
