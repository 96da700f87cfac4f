#pragma once

#include <vector>

/// The rows that `count` rings go to, in board order. A board of fewer than three rows takes none.
std::vector<int> RingRows(int length, int count);
