#pragma once

#include "meta/prizes/currency_amount.h"

namespace Game::MyGame {

/// The ladder's chests, "tables/winner_ladder": at least two, of which the first is the starting chest.
struct GameWinnerData {
    struct WinnerData {
        Sprite Icon;
        /// At most one of each currency.
        std::vector<CurrencyAmount> Key;

        JSON_RECORD(WinnerData, Icon, Key)
    };

    std::vector<WinnerData> WinnerList;

    /// Past the last chest the list repeats, without the starting chest.
    int GetIndex(int stage) const
    {
        const int size = static_cast<int>(WinnerList.size());
        return stage < size ? stage : 1 + stage % (size - 1);
    }

    const WinnerData& GetCurrentData(int stage) const { return WinnerList.at(GetIndex(stage)); }

    JSON_RECORD(GameWinnerData, WinnerList)
};

} // namespace Game::MyGame
