#pragma once

#include <QString>

/// The pieces of a chapter's picture.
struct CollectCounter {
    int Current = 0;
    int Max = 0;

    /// Counts up to `Max` at most, and gives the label: "7/20", or "20/7" with `invert`.
    QString Add(int number, bool invert = false)
    {
        Current = std::min(Current + number, Max);
        return QString(invert ? "%2/%1" : "%1/%2").arg(Current).arg(Max);
    }

    bool Done() const { return Current >= Max; }
    double Fill() const { return Max > 0 ? static_cast<double>(Current) / Max : 0; }
};
