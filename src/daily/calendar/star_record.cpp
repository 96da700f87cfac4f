/*
 * Turns a month's progress to text and back, and works out from it what a tap may do and which
 * chest is due. The text is the stars of the last paid chest and then one number a day, so
 * "7,1,0,-1" is a month paid up to 7 stars with day 1 solved, day 2 unlocked and day 3 locked.
 */
#include "daily/calendar/star_record.h"

#include <QStringList>

#include <algorithm>

namespace NewGame::DailyGame::DailyGame {
namespace {

/// Empty unless every piece is a number.
std::vector<int> ReadNumbers(const QString& text)
{
    std::vector<int> numbers;
    for (const QString& piece : text.split(u',')) {
        bool isNumber = false;
        numbers.push_back(piece.toInt(&isNumber));
        if (!isNumber)
            return {};
    }
    return numbers;
}

} // namespace

StarRecord StarRecord::Parse(const QString& text, int days)
{
    StarRecord record;
    record.days_.assign(days, DayEntry::Locked);

    const std::vector<int> numbers = ReadNumbers(text);
    if (!numbers.empty())
        record.starsTaken_ = numbers.front();
    // Number 0 is the chest mark, so day N is number N. Surplus numbers are ignored, and the clamp
    // keeps the cast within `DayEntry`.
    for (int day = 1; day <= days && day < std::ssize(numbers); ++day)
        record.SetEntry(day, static_cast<DayEntry>(std::clamp(numbers[day], -1, 1)));
    return record;
}

QString StarRecord::ToText() const
{
    QString text = QString::number(starsTaken_);
    for (const DayEntry entry : days_)
        text += ',' + QString::number(static_cast<int>(entry));
    return text;
}

DailyPlay StarRecord::Request(int day, int today) const
{
    if (Entry(day) == DayEntry::Solved)
        return DailyPlay::Victory;
    return Entry(day) == DayEntry::Locked && day != today ? DailyPlay::Lock : DailyPlay::Play;
}

int StarRecord::GetPickStars() const
{
    return static_cast<int>(std::ranges::count(days_, DayEntry::Solved));
}

std::array<int, ChestCount> StarRecord::StarsMonth() const
{
    // Must stay ascending for the search in `DueChest`. A month of 30 days gives 2, 7, 14, 22, 30.
    return {2, 7, std::max(Days() - 16, 14), Days() - 8, Days()};
}

std::optional<int> StarRecord::DueChest() const
{
    const std::array needed = StarsMonth();
    // With 8 stars two chests are reached, so chest 1 is due unless 7 or more is marked as paid.
    const auto reached = static_cast<int>(std::ranges::upper_bound(needed, GetPickStars()) - needed.begin());
    if (reached == 0 || needed[reached - 1] <= starsTaken_)
        return std::nullopt;
    return reached - 1;
}

} // namespace NewGame::DailyGame::DailyGame
