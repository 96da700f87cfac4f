/*
 * Writes a row's text, amount and button state, and passes a press to the FreeCoins panel, if
 * there is one, under the row's name.
 */
#include "meta/free_coins/free_settings.h"

#include "meta/free_coins/free_coins.h"

void FreeSettings::Offer(const QString& text, int coins, bool canEarn)
{
    SetText(text);
    SetCoin(coins);
    SetCoinShown(canEarn);
    SetInteractable(canEarn);
    SetButtonShown(true);
}

void FreeSettings::Blank()
{
    SetCoinShown(false);
    SetButtonShown(false);
}

void FreeSettings::Call()
{
    if (FreeCoins::Core)
        FreeCoins::Core->Call(Name());
}
