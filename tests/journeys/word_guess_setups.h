#pragma once

#include "journeys/setups.h"

/// 5 Mehr 1403.
inline const QString GuessDay = "2024-09-26T14:37:10";

/// A word guess's record as the game writes it: a new one's, with these members in their place.
inline QString GuessRecord(const Json& members = Json::object())
{
    Json record{{"Level", 1},
                {"WinUpdate", 0},
                {"NextDay", 0},
                {"BeginGame", ""},
                {"IsVictory", false},
                {"IsLost", false},
                {"IsClosed", false},
                {"Gift", false},
                {"VictoryTime", 0},
                {"Completed", 0},
                {"Victory", 0},
                {"Lost", 0},
                {"Reply", ""},
                {"Name", ""},
                {"FriendsCode", ""},
                {"BestStreak", 0},
                {"Columns", {0, 0, 0, 0, 0, 0}}};
    record.update(members);
    return DumpJson(record);
}

/// Before the launch: a player who may play the word guess and knows how.
inline void PutAtWordGuess(Player& player)
{
    PutAtLevel(player, 55);
    player.Set("PasswordTutorial", 4);
    player.Set("DailyPasswordLevel", GuessRecord());
}

inline void TurnToHub(Player& player)
{
    player.Tap("menu.guess");
    player.Until("page.guess");
    player.UntilGone("cover");
}

inline void LaunchToHub(Player& player)
{
    player.Launch();
    SettleMenu(player);
    TurnToHub(player);
}

inline void AwaitBoard(Player& player)
{
    player.UntilScene("level");
    player.Until("guess.clock");
    player.UntilGone("cover");
}

/// Types and submits a word, and waits for its verdicts.
inline void Guess(Player& player, const QString& word)
{
    player.Do("keys " + word);
    player.Tap("guess.submit");
    player.Wait(1500ms);
}

/// From the victory panel to the hub, with no interstitial between.
inline void ReturnToHub(Player& player)
{
    player.World("ads", "noFill");
    player.Tap("victory.menu");
    player.UntilScene("menu");
}
