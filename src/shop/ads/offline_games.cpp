/*
 * Chooses a house ad from a table of games. `Setup` has to run before `GetGame`, which draws from
 * the list that it fills and returns nothing while that list is empty.
 */
#include "shop/ads/offline_games.h"

#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/random.h"

using namespace Platform;

namespace Game::Ads {

void OfflineGames::Setup()
{
    // Copies the whole table afresh, so a repeated call does not build on what the last one
    // removed.
    NewGames = Games;
    std::erase_if(NewGames, [](const GamesList& game) { return game.PackageName == Device().PackageId; });
    Log::Info(QString("Offline Games: %1").arg(NewGames.size()));
}

std::optional<HouseAd> OfflineGames::GetGame() const
{
    if (NewGames.empty())
        return std::nullopt;
    const GamesList game = Random::Pick(NewGames);
    // Each of these lists is drawn from below. One empty list gives up the whole ad, and no other
    // game is tried in its place.
    if (game.Icon.empty() || game.Title.empty() || game.Description.empty() || game.Buttons.empty()) {
        Log::Error("The house ad of " + game.Name + " is incomplete");
        return std::nullopt;
    }
    return HouseAd{.Icon = Random::Pick(game.Icon),
                   .Banner = game.Banner.empty() ? Sprite() : Random::Pick(game.Banner),
                   .Title = Random::Pick(game.Title),
                   .Description = Random::Pick(game.Description),
                   .Button = Random::Pick(game.Buttons),
                   .PackageName = game.PackageName};
}

} // namespace Game::Ads
