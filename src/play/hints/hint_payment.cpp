/*
 * Charges for a hint, from the free stock first and then in coins, and reports how it was paid.
 * `Free` only tests and reports, leaving `Pay` to take the hint, while `Coins` takes the coins
 * itself.
 */
#include "play/hints/hint_payment.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "play/currency/balances.h"
#include "play/ports/level_menu_port.h"
#include "ui/currency/coins_script.h"

namespace HintPayment {
namespace {

void Report(const QString& event, int row)
{
    ServerEvents::SendEvents(GA_EventType::Hint, event, row);
}

} // namespace

int Price(CurrencyType hint)
{
    switch (hint) {
    case CurrencyType::Letter: return 100;
    case CurrencyType::Erase: return 200;
    case CurrencyType::Blast: return 250;
    case CurrencyType::Word: return 400;
    default: return 0;
    }
}

bool Pay(CurrencyType hint, const QString& event, int row)
{
    // `Coins` opens the shop on failure, so it must come second. With one free `Letter` and 100
    // coins, the first press takes the hint, the second the coins, and the third opens the shop.
    if (Free(Balances::FreeHints(hint), row)) {
        Balances::Add(hint, -1);
        Report(event + "_FREE", row);
    } else if (Coins(Price(hint), row)) {
        Report(event + "_COIN", row);
    } else {
        Report(event + "_NO_COIN", row);
        return false;
    }
    GameCenter::SetHints(hint, 1);
    return true;
}

bool Free(int count, int row)
{
    if (count > 0)
        Report("BY_FREE", row);
    return count > 0;
}

bool Coins(int price, int row)
{
    // The second test also refuses a price of 0 when the balance is empty.
    if (const int balance = GameCenter::Coins; balance < price || balance <= 0) {
        Port<LevelMenuPort>()->OpenShop();
        Report("NO_COIN", row);
        Platform::Log::Info("Coin is not enough!");
        return false;
    }
    CoinsScript::SetCoins(-price);
    Report("BY_COIN", row);
    return true;
}

} // namespace HintPayment
