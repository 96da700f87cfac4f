#pragma once

#include "platform/data/json.h"
#include "platform/widgets/sprites.h"

#include <vector>

/// One chapter's antique.
struct Puzzles {
    QString Id;
    QString Name;
    QString Puzzle;
    QString Discription;

    /// Empty when there is no such picture.
    Sprite Picture() const;

    JSON_RECORD(Puzzles, Id, Name, Puzzle, Discription)
};

/// The antiques in chapter order.
struct GPuzzles {
    std::vector<Puzzles> Puzzle;

    /// Counted from 1; an empty entry for a chapter that the list lacks.
    Puzzles OfChapter(int chapter) const;

    JSON_RECORD(GPuzzles, Puzzle)
};

/// An empty list when the resource is missing or malformed.
GPuzzles GetPuzzles();
