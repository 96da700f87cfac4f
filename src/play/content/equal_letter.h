#pragma once

#include "platform/device/random.h"

#include <QStringList>

#include <vector>

/// A letter that a solved row hands to an open one.
struct EqualLetter {
    int Id = 0; ///< The cell of the solved row that it flies from.
    QChar Letter;
    int Rows = -1;  ///< The receiving row.
    int Count = -1; ///< The receiving cell.

    bool operator==(const EqualLetter&) const = default;
};

/// All that a pick depends on, so that a worker can have its own copy.
struct EqualPick {
    QStringList Replies;
    std::vector<bool> Completion;
    int Row = 0;          ///< The row just solved.
    bool Best = false;    ///< Early levels share more, and with short answers too.
    bool NoEqual = false; ///< The word guess shares nothing.
};

/// How many letters to share at most.
int MaxEqual(const EqualPick& pick);
/// The cells that could receive a letter; no letter occurs twice among them.
std::vector<EqualLetter> EqualCandidates(const EqualPick& pick);
/// The letters to share; empty for none.
std::vector<EqualLetter> PickEqual(const EqualPick& pick, Platform::Random::Engine& engine);
