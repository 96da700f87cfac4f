/*
 * Keeps a list of the live coin widgets and the last number shown, so that a widget created later
 * starts with the same number as the others.
 */
#include "ui/currency/coin_pack.h"

namespace {

QList<QPointer<CoinPack>> packs;
int shownCoins = 0;

} // namespace

void CoinPack::ShowOnAll(int coins)
{
    shownCoins = coins;
    for (const auto& pack : std::as_const(packs)) {
        if (pack)
            pack->SetCoins(coins);
    }
}

void CoinPack::SetTimer(const QString& timer)
{
    if (!HasOffer())
        return;
    // The badge is hidden, but the empty text is still stored below.
    if (timer.isEmpty())
        SetOffer(false);
    SetOfferTimer(timer);
}

void CoinPack::OnCreated()
{
    packs.append(this);
    SetCoins(shownCoins);
    if (IsNormalMenu())
        Normal = this;
}

void CoinPack::OnDestroy()
{
    packs.removeAll(this);
}
