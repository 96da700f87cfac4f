#pragma once

#include "core/utility/text_tools.h"

/// The pieces of a chapter's picture.
struct CollectCounter {
    int Current = 0;
    int Max = 0;

    /// Counts up to `Max` at most, and gives the label: "7 از 20".
    QString Add(int number)
    {
        Current = std::min(Current + number, Max);
        return Game::Utility::CountText(Current, Max);
    }

    bool Done() const { return Current >= Max; }
    double Fill() const { return Max > 0 ? static_cast<double>(Current) / Max : 0; }
};
