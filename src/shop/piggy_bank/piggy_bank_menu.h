#pragma once

#include "shop/popups/popup_shortcut.h"

namespace Game::Payment {

/// A scene's shortcut to the piggy bank, and the coins that fly into it.
class PiggyBankMenu : public Game::Payment::PopupShortcut {
    Q_OBJECT
    QML_ELEMENT

    /// The bank's coins, less those that are still in the air.
    PUBLISHED(int, Coins, coins)
    PUBLISHED(bool, CanPay, canPay)
    PUBLISHED(bool, DoubleCoins, doubleCoins)

public:
    static inline Slot<PiggyBankMenu> Core;

    Q_INVOKABLE void Call(bool byUser) const;
    /// Shows `amount`, which the bank already holds, arriving as `number` coins.
    Task<> AddEvent(int amount, int number);
    /// One of them has arrived.
    Q_INVOKABLE void AddFake();

signals:
    /// `gain` is the amount as the label shows it.
    void coinsSent(const QString& gain, int number);

private:
    void OnCreated() override;
    void ShowBank();

    int currentCoinsFake_ = 0;
    int step_ = 0;
    Task<> counting_;
};

} // namespace Game::Payment
