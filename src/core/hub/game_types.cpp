/*
 * Each overload uses the enumerator's value as an index into a table of names, so a table must
 * keep the order of its enum. `at` throws std::out_of_range for a value past the end of the table.
 */
#include "core/hub/game_types.h"

QString NameOf(MenuPage page)
{
    constexpr std::array Names{"Splash",        "Menu",
                               "Level",         "Puzzle",
                               "DailyGame",     "DailyGame_Level",
                               "DailyPassword", "DailyPassword_Level"};
    return Names.at(static_cast<size_t>(page));
}

QString NameOf(CurrencyType currency)
{
    constexpr std::array Names{"Coins", "Rings", "Letter", "Erase", "Blast", "Word", "Free"};
    return Names.at(static_cast<size_t>(currency));
}

QString NameOf(VideoPopup popup)
{
    constexpr std::array Names{"None", "Coins", "Chest", "Spinner", "Hint", "Popup"};
    return Names.at(static_cast<size_t>(popup));
}

QString NameOf(NewGame::DailyGame::GameMode mode)
{
    constexpr std::array Names{"Normal", "DailyGame", "DailyPassword"};
    return Names.at(static_cast<size_t>(mode));
}
