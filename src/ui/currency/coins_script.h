#pragma once

#include "ui/currency/coin_pack.h"
#include "ui/effects/do_move.h"

/// The coin counter of a screen, and the only way in which coins are added or spent.
class CoinsScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<CoinsScript> Core;

    /// Adds a positive amount. Spends a negative one if the balance covers it, and otherwise opens the shop.
    static void SetCoins(int coins);
    /// Whether the balance covers `coins`; opens the shop when it does not.
    static bool CoinsExist(int coins);
    /// Shows the balance, counting up through its last `add` coins.
    static Task<> CoinsUpdate(int add = 0);
    /// Flies one coin from the marker of a solved cell to the screen's counter, and credits it.
    static Task<> CollectAdd(QPointer<QQuickItem> marker, QPointer<QQuickItem> cell, Seconds delay);

    /// The screen's own widget; null on a screen without one.
    CoinPack* NormalMenu() const { return CoinPack::Normal.Get(); }
    /// The widget on which rewards land.
    CoinPack* TopMenu() const { return topMenu_ ? topMenu_.Get() : NormalMenu(); }
    void FixedCoins(CoinPack* pack);

    // A second way to add coins: `Collect` stores them, and `AddCurrency` flies the caller's own icons and counts
    // up.
    Task<> Collect(int number);
    Task<> AddCurrency(QQuickItem* from, QQuickItem* target, qint64 coins, int coinsLength, double scale,
                       Seconds delay, bool remove);
    void CurrencyCompleted(const DOCall& call);

private:
    void OnCreated() override;

    Slot<CoinPack> topMenu_;
    bool coinsUp_ = false;
};
