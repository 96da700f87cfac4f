#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace NewGame::DailyGame::DailyGame {

/// What a tap on a day asks for. `Victory` is to play a solved day again.
enum class DailyPlay { Play, Lock, Victory };

/// A day's entry in the record.
enum class DayEntry { Locked = -1, Unlocked = 0, Solved = 1 };

inline constexpr int ChestCount = 5;

/// One month's progress: an entry for each day, and how far its chests have been paid.
class StarRecord {
public:
    /// A month of `days` days from its stored text. A text that cannot be read is a month not yet begun, and days
    /// that it lacks are locked.
    static StarRecord Parse(const QString& text, int days);
    QString ToText() const;

    int Days() const { return static_cast<int>(days_.size()); }
    /// Days count from 1.
    DayEntry Entry(int day) const { return days_.at(day - 1); }
    void SetEntry(int day, DayEntry entry) { days_.at(day - 1) = entry; }
    /// Today needs no unlocking. `today` is -1 in any other month.
    DailyPlay Request(int day, int today) const;

    /// The stars earned: one for each solved day.
    int GetPickStars() const;
    /// The stars that each chest needs.
    std::array<int, ChestCount> StarsMonth() const;
    /// The highest chest reached, unless it has been paid. A lower one that was passed over is never due.
    std::optional<int> DueChest() const;
    void ConfirmChest(int chest) { starsTaken_ = StarsMonth().at(chest); }

private:
    static constexpr int NothingTaken = -10;

    /// The stars that the last paid chest needed.
    int starsTaken_ = NothingTaken;
    std::vector<DayEntry> days_;
};

} // namespace NewGame::DailyGame::DailyGame
