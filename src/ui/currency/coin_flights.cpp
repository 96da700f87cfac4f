/*
 * Sends coin pieces from their launch points to a counter and lets the coins they carry land
 * there. The two static entry points check their places and build a route, and Run then launches
 * the pieces in turn through Core. Fly owns the carried amount for the length of one flight.
 */
#include "ui/currency/coin_flights.h"

#include "platform/scene/display.h"
#include "ui/currency/coin_pack.h"
#include "ui/effects/do_move.h"
#include "ui/sound/game_sound.h"

namespace {

constexpr Seconds FlightTime = 0.8s;

void Flash(QQuickItem* effect)
{
    if (!effect && CoinPack::Normal)
        effect = CoinPack::Normal->Effect();
    if (effect)
        Reactivate(effect);
}

} // namespace

Task<> CoinFlights::OneByOne(std::vector<Launch> coins, Place to, Place size)
{
    if (!Core || !to)
        return {};
    return Core->Run(std::move(coins), {.To = to, .Size = size, .Gap = 500ms, .SoundsEachCoin = true});
}

Task<> CoinFlights::Reward(Place from, Place to, Place size, std::unique_ptr<OwedCoins> coins, Place effect)
{
    if (!Core || !from || !to)
        return {};
    GameSound::PlaySFX(SoundPlayer::COINS_ADD_MORE);
    std::vector<Launch> pair;
    pair.push_back({from, std::move(coins)});
    pair.push_back({from, nullptr});
    return Core->Run(std::move(pair), {.To = to, .Size = size, .Effect = effect, .Gap = 50ms});
}

void CoinFlights::OnCreated()
{
    Core = this;
    CoinsParent()->setParentItem(Platform::Display::Instance()->Canvas());
}

void CoinFlights::OnDestroy()
{
    CoinsParent()->setParentItem(nullptr);
}

Task<> CoinFlights::Run(std::vector<Launch> launches, Route route)
{
    std::vector<Task<>> flights;
    for (Launch& launch : launches) {
        // The item may have been destroyed while earlier coins were waiting out their gap.
        if (!launch.From)
            continue;
        auto* coin = GeneratePiece<CoinPick>(Coin(), CentreOf(launch.From), CoinsParent());
        coin->FitTo(route.Size);
        if (route.SoundsEachCoin)
            GameSound::PlaySFX(SoundPlayer::COINS_ADD);
        coin->Play("CoinSprite_Startup");
        co_await Delay(route.Gap);
        // Not awaited here, so flights overlap: with a gap of 50 ms, two coins leave after about
        // 50 and 100 ms. The list is empty only for the first coin that really flies, which alone
        // plays the collect sound.
        flights.push_back(Fly(coin, route, std::move(launch.Carried), flights.empty()));
    }
    // Waits for the flights already under way, so the task ends after the last landing.
    for (const Task<>& flight : flights)
        co_await flight;
}

Task<> CoinFlights::Fly(CoinPick* coin, Route route, std::unique_ptr<OwedCoins> carried, bool isFirst)
{
    coin->Play("CoinSprite");
    co_await DOMove::Special2(coin, route.To, 0s, FlightTime, 1);
    Flash(route.Effect);
    Destroy(coin);
    if (isFirst)
        GameSound::PlaySFX(SoundPlayer::COINS_COLLECT);
    if (carried)
        carried->Land();
}
