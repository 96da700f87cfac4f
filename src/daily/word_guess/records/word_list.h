#pragma once

#include "platform/time/task.h"

#include <QString>

/// The words that the game knows. They are read once in a run, on a worker.
namespace NewGame::DailyGame::Password::WordList {

/// False when there is no list.
Task<bool> Load();
/// The word is taken as it is, and the list's entries in their normalised form. False until the list is loaded.
bool Contains(const QString& word);

} // namespace NewGame::DailyGame::Password::WordList
