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

    /// Nothing unless the text is a record as the game writes it: its counts whole numbers from 0, its rest's end a
    /// stored moment or empty.
    static std::optional<Spinners> Parse(const QString& text);
    /// Adds the record's own form to its key's rule.
    static void Guard();
    /// A missing record starts afresh. One that cannot be read, whose spins are unknown, begins a rest now, so that
    /// it never gives a free spin twice.
    static Spinners Load();
    void Save() const;

    /// Now, when there has been no rest, or when the stored end lies further ahead than any rest reaches.
    DateTime RestEnd(DateTime now) const;
    /// Whether the free wheel rests.
    bool IsGloden(DateTime now) const { return now + 5s <= RestEnd(now); }
    /// The number on the free wheel's panel.
    int FreeSpinsShown(bool isPremium) const;
    /// Counts a spin; true when it has begun a rest.
    bool Count(SpinnerType wheel, bool isPremium, DateTime now);

    JSON_RECORD(Spinners, Number, GlodDate, Normals, Golds)
};
