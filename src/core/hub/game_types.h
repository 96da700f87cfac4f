#pragma once

#include "core/time/date_time.h"

enum class MenuPage { Splash, Menu, Level, Puzzle, DailyGame, DailyGame_Level, DailyPassword, DailyPassword_Level };

/// The page on which the menu scene opens.
enum class MenuType { Menu, Level };

enum class CurrencyType { Coins, Rings, Letter, Erase, Blast, Word, Free };

/// What a rewarded video is for.
enum class VideoPopup { None, Coins, Chest, Spinner, Hint, Popup };

/// The trusted date; `Active` once the server's time is known.
struct GameDateUpdate {
    DateTime Date;
    bool Active = false;
};

namespace NewGame::DailyGame {

/// What the letter board plays: the story, the calendar crossword or the word guess.
enum class GameMode { Normal, DailyGame, DailyPassword };

} // namespace NewGame::DailyGame

// The enumerator's name, as keys and analytics events spell it.
QString NameOf(MenuPage page);
QString NameOf(CurrencyType currency);
QString NameOf(VideoPopup popup);
QString NameOf(NewGame::DailyGame::GameMode mode);
