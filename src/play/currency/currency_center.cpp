/*
 * Turns a bundle of purchases into stored amounts, a reward window and a flight of coins. `Credit`
 * stores rings and hints at once and hands the coins on as an `OwedCoins`, whose ownership then
 * passes through `FlyCoins` to the effect. `RewardBox` does all of this in one call, while `Take`
 * expects the result of an earlier `Credit`.
 */
#include "play/currency/currency_center.h"

#include "platform/device/log.h"
#include "play/currency/balances.h"
#include "play/effects/game_effect.h"
#include "ui/currency/coins_script.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/sound_player.h"

namespace Game::MyGame::CurrencyCenter {
namespace {

::RewardBox RequestFor(const Purchases& currency, QString text, QString button, Sprite background)
{
    using namespace CurrencyItems;
    return {
        .Background = std::move(background),
        .Text = std::move(text),
        .BigRewards = {{Coin, currency.Coins}, {Ring, currency.Rings}},
        .OtherRewards = {{HintLatter, currency.Letter},
                         {HintEraser, currency.Erase},
                         {HintBlast, currency.Blast},
                         {HintWord, currency.Word}},
        .Button = std::move(button),
    };
}

} // namespace

std::unique_ptr<OwedCoins> Credit(const Purchases& currency)
{
    using enum CurrencyType;
    for (const auto& [type, number] : {std::pair(Rings, currency.Rings),
                                       {Letter, currency.Letter},
                                       {Erase, currency.Erase},
                                       {Blast, currency.Blast},
                                       {Word, currency.Word}}) {
        // `SetCurrency` would take a negative number away from the player, so a bundle's zero and
        // negative amounts stop here.
        if (number > 0)
            SetCurrency(type, number);
    }
    return std::make_unique<OwedCoins>(currency.Coins);
}

Task<bool> RewardBox(Purchases currency, QString text, QString button, Sprite background)
{
    // `Credit` runs as the argument, before the window is asked for. The flight is not awaited, so
    // it goes on beside the window.
    FlyCoins(Credit(currency));
    co_await MessageManager::ShowReward(RequestFor(currency, text, button, background));
    co_return true;
}

void Take(const Purchases& currency, std::unique_ptr<OwedCoins> coins)
{
    FlyCoins(std::move(coins));

    ::RewardBox request = RequestFor(currency, "خرید با موفقیت انجام شد", "دریافت", CurrencyItems::BackgroundRed);
    // A single `Letter` hint in the bundle is enough for the special sound.
    request.OpenClip = currency.Letter >= 1 ? SoundPlayer::PURCHASE_SPECIAL : SoundPlayer::PURCHASE_NORMAL;
    MessageManager::Dialog(std::move(request));
}

void SetCurrency(CurrencyType type, int number)
{
    Balances::Add(type, number);
    Platform::Log::Info(NameOf(type) + "::" + QString::number(number));
}

Task<> FlyCoins(std::unique_ptr<OwedCoins> coins)
{
    if (coins->Amount() < 1)
        co_return;
    // Gives the window time to appear, since its first reward icon is looked up below as the place
    // where the coins start.
    co_await Delay(150ms);
    // Without a counter nothing flies, and `coins` is destroyed along with this coroutine.
    if (const CoinPack* counter = CoinsScript::Core ? CoinsScript::Core->TopMenu() : nullptr) {
        QQuickItem* icon = MessageManager::FirstRewardIcon();
        co_await GameEffect::CollectCoins(icon, counter->Icon(), icon, std::move(coins), counter->Effect());
    }
}

} // namespace Game::MyGame::CurrencyCenter
