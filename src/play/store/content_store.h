#pragma once

#include "platform/data/json.h"

#include <QStringList>

#include <vector>

/// One row of a level in progress.
struct WordStore {
    static constexpr QChar Hidden = u'-';

    bool Shows(int cell) const { return cell < Word.size() && Word[cell] != Hidden; }

    QString Word;       ///< A character for each cell of the answer; empty until one is revealed.
    bool Coin = false;  ///< The row carries ring coins.
    bool Erase = false; ///< The erase hint was used on it.

    JSON_RECORD(WordStore, Word, Coin, Erase)
};

/// A level in progress.
struct ContentStore {
    int ID = 0; ///< 0 until the first save.
    int Level = 0;
    QString Keys; ///< Part of the stored form only.
    std::vector<WordStore> Rows;
    QString FilledKeys; ///< The keys that the word guess has marked.
    int Box = -1;       ///< The row with the letter chest.

    JSON_RECORD(ContentStore, ID, Level, Keys, Rows, FilledKeys, Box)
};

/// The stored record made to fit these answers; nothing when it is not a saved record of this level.
std::optional<ContentStore> ResumeRecord(ContentStore stored, int level, const QStringList& replies);
