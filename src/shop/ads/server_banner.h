#pragma once

#include "platform/data/json.h"
#include "platform/time/task.h"
#include "platform/widgets/sprites.h"

namespace Game::Ads {

/// A game that is promoted.
struct UrlBanner {
    bool Button = false;
    QString Install; ///< Its package.
    QString Url;
    std::vector<QString> Sprite; ///< The names of its pictures.

    JSON_RECORD(UrlBanner, Button, Install, Url, Sprite)
};

/// What one app promotes.
struct ContentBanner {
    bool Enabled = false;
    QString Package;
    int Replay = 0; ///< Starts from one showing to the next.
    std::vector<UrlBanner> Banner;

    JSON_RECORD(ContentBanner, Enabled, Package, Replay, Banner)
};

/// The file "banner.json".
struct GamesBanner {
    bool Enabled = false;
    std::vector<ContentBanner> Content;
    std::vector<QString> Button; ///< Labels to choose from.

    JSON_RECORD(GamesBanner, Enabled, Content, Button)
};

namespace ServerBanner {

Task<std::optional<GamesBanner>> GetContent();
/// Empty when the picture is neither in the cache nor to be had.
Task<Sprite> GetTexture(QString name);

} // namespace ServerBanner
} // namespace Game::Ads
