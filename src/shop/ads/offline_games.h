#pragma once

#include "platform/data/json.h"
#include "platform/widgets/sprites.h"

namespace Game::Ads {

/// One of our games, with the pictures and wordings from which its house ads are made.
struct GamesList {
    QString Name;
    std::vector<Sprite> Icon;
    std::vector<Sprite> Banner; ///< May be empty.
    std::vector<QString> Title;
    std::vector<QString> Description;
    std::vector<QString> Buttons;
    QString PackageName;

    JSON_RECORD(GamesList, Name, Icon, Banner, Title, Description, Buttons, PackageName)
};

struct HouseAd {
    Sprite Icon;
    Sprite Banner; ///< Empty for a game without one.
    QString Title;
    QString Description;
    QString Button;
    QString PackageName;
};

/// The table "OfflineGames": what a native slot advertises while the device is offline.
struct OfflineGames {
    std::vector<GamesList> Games;
    std::vector<GamesList> NewGames; ///< All but this app, once `Setup` has run.

    void Setup();
    /// A game at random, with each of its parts drawn at random too.
    std::optional<HouseAd> GetGame() const;

    JSON_RECORD(OfflineGames, Games)
};

} // namespace Game::Ads
