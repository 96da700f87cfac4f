/*
 * Changes the stored balance and keeps the counters in step with it. Spending passes through
 * CoinsExist, which may open the shop, while CollectAdd credits its coin through OwedCoins.
 * Collect and AddCurrency work as a pair: the first stores the sum, the second only animates it,
 * and coinsUp_ lets one landing icon start the count for the whole group.
 */
#include "ui/currency/coins_script.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/utility/saturating.h"
#include "platform/device/log.h"
#include "ui/currency/coin_flights.h"
#include "ui/ports/shop_port.h"
#include "ui/sound/game_sound.h"
#include "ui/tweens/motion.h"
#include "ui/widgets/event_target.h"

using Game::Utility::SaturatingAdd;

namespace {

/// Shows the balance as it is now, less what is still on its way.
void ShowBalance(int uncounted)
{
    // Coins still in flight are already in the stored balance, so they are subtracted here; the
    // result never shows below 0.
    CoinPack::ShowOnAll(std::max(0, GameCenter::Coins - OwedCoins::StoredAhead() - uncounted));
}

} // namespace

void CoinsScript::SetCoins(int coins)
{
    // With a balance of 20, a change of -30 asks for 30, fails and leaves the balance alone.
    if (coins > 0 || CoinsExist(-coins))
        GameCenter::Coins = SaturatingAdd(GameCenter::Coins.Get(), coins);
    CoinsUpdate();
}

bool CoinsScript::CoinsExist(int coins)
{
    if (GameCenter::Coins >= coins)
        return true;
    Port<ShopPort>()->Open();
    Platform::Log::Info("No Coins!");
    ServerEvents::SendEvents(GA_EventType::Hint, "NoCoins");
    return false;
}

Task<> CoinsScript::CoinsUpdate(int add)
{
    // Steps grow by one per frame, so large sums do not take long. For 10 coins the amounts held
    // back are 9, 7, 4 and then 0; a balance of 110 shows as 101, 103, 106, 110. The balance is
    // read anew at each step.
    for (int step = 1, left = std::max(add, 1) - 1; left > 0; left -= ++step) {
        ShowBalance(left);
        co_await NextFrame();
    }
    ShowBalance(0);
}

Task<> CoinsScript::CollectAdd(QPointer<QQuickItem> marker, QPointer<QQuickItem> cell, Seconds delay)
{
    std::vector<CoinFlights::Launch> coin;
    // Made before the pause, so the coin is in the stored balance even if the marker disappears
    // before the flight.
    coin.push_back({marker, std::make_unique<OwedCoins>(1)});
    co_await Motion::Pause(delay);
    co_await CoinFlights::OneByOne(std::move(coin), CoinPack::Normal ? CoinPack::Normal->Icon() : nullptr, cell);
}

void CoinsScript::FixedCoins(CoinPack* pack)
{
    topMenu_ = pack;
    if (pack) {
        pack->Effect()->setVisible(false);
        pack->IconAnimator()->Play("Idle");
    }
    CoinsUpdate();
}

Task<> CoinsScript::Collect(int number)
{
    if (CoinPack* pack = TopMenu())
        Reactivate(pack);
    GameCenter::Coins = SaturatingAdd(GameCenter::Coins.Get(), number);
    GameSound::PlaySFX(SoundPlayer::COINS_COLLECT);
    co_await GameDelay(0.075s);
    // Rearms the count, so the next icon to land can start it.
    coinsUp_ = false;
}

Task<> CoinsScript::AddCurrency(QQuickItem* from, QQuickItem* target, qint64 coins, int coinsLength, double scale,
                                Seconds delay, bool remove)
{
    from->setVisible(true);
    const Seconds speed(Platform::Random::Between(0.501, 0.701));
    CurrencyCompleted(co_await DOMove::AddMovement(from, target, speed, scale, delay, coins, coinsLength, remove));
}

void CoinsScript::CurrencyCompleted(const DOCall& call)
{
    if (auto* icons = qobject_cast<EventTarget*>(call.From))
        icons->IconUpdate(-1, false);
    if (!call.Remove)
        return;

    GameSound::PlaySFX(SoundPlayer::COINS_ADD);
    // Later icons of the same group find the flag set and only play their sound and effects.
    if (!std::exchange(coinsUp_, true))
        CoinsUpdate(static_cast<int>(call.Score));
    for (const CoinPack* pack : {NormalMenu(), TopMenu()}) {
        if (pack) {
            pack->IconAnimator()->Play("CoinsEffect");
            Reactivate(pack->Effect());
        }
    }
}

void CoinsScript::OnCreated()
{
    Core = this;
    CoinsUpdate();
}
