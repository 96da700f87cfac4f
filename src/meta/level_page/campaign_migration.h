#pragma once

/// Once per device: works the player's level out again from chapter and level, since an older version's chapters
/// had other lengths.
void FixedLevels();
