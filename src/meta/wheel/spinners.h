#pragma once

#include "core/time/date_time.h"

/// The stored record of the prize wheel, and the rhythm of its rests.
struct Spinners {
    enum class SpinnerType { Normal, Gold };

    static constexpr std::chrono::minutes GOLDEN_TIME{480};

    /// Spins granted in all.
    int Number = 0;
    /// The end of the free wheel's rest.
    QString GlodDate;
    /// One more than the free spins made, once any spin has been.
    int Normals = 0;
    int Golds = 0;

    /// A malformed record starts afresh.
    static Spinners Load();
    void Save() const;

    /// Now, when there has been no rest.
    DateTime RestEnd(DateTime now) const { return DateTime::TryParse(GlodDate).value_or(now); }
    /// Whether the free wheel rests.
    bool IsGloden(DateTime now) const { return now + 5s <= RestEnd(now); }
    /// The number on the free wheel's panel.
    int FreeSpinsShown(bool isPremium) const;
    /// Counts a spin; true when it has begun a rest.
    bool Count(SpinnerType wheel, bool isPremium, DateTime now);

    JSON_RECORD(Spinners, Number, GlodDate, Normals, Golds)
};
