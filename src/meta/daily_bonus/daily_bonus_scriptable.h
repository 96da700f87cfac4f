#pragma once

#include "meta/prizes/currency_amount.h"

/// The table of days, "tables/daily_bonus". It ends with the last day of one of the panel's weeks.
struct DailyBonusScriptable {
    struct DailyBonus {
        /// Only a chest day has one.
        Sprite Chest;
        std::vector<CurrencyAmount> Rewards;

        JSON_RECORD(DailyBonus, Chest, Rewards)
    };

    /// The word before every day's title.
    QString DayName;
    std::vector<QString> DayNames;
    /// The cell backgrounds of the days up to the current one, and of those after it.
    Sprite DayUnlock;
    Sprite DayLock;
    std::vector<DailyBonus> Bonus;

    int Size() const { return static_cast<int>(Bonus.size()); }
    const DailyBonus& Get(int index) const { return Bonus.at(std::max(index, 0)); }
    bool IsChest(int index) const { return !Get(index).Chest.isEmpty(); }

    QString GetName(int index) const
    {
        return DayName + ' ' + (index < std::ssize(DayNames) ? DayNames[index] : QString::number(index + 1));
    }

    JSON_RECORD(DailyBonusScriptable, DayName, DayNames, DayUnlock, DayLock, Bonus)
};
