#pragma once

#include "platform/data/json.h"

namespace Game::Payment {

/// The table "PiggyBankData".
struct PiggyBankData {
    static constexpr int NormalCoinsNumber = 5;
    static constexpr int SpecialCoinsNumber = 10;
    /// Menu visits from one popup of a full bank to the next; twice as many while it can only be bought.
    static constexpr int MaxWindowPopup = 5;

    qint64 Price = 9900; ///< Toman, while there is no catalogue.
    qint64 MaxCoins = 5000;
    qint64 MidCoins = 3500;       ///< From here on the bank can be bought.
    qint64 Coins = 125;           ///< For a win.
    qint64 SpecialCoins = 250;    ///< For a win in the double-coins period.
    int BankTime = 3;             ///< Days.
    int DoubleCoinsTime = 120;    ///< Minutes.
    int PiggyReloadTime = 0;      ///< Minutes from a purchase to the next bank.
    int PiggyLossLoadingTime = 0; ///< Hours from an expired bank to the next.

    JSON_RECORD(PiggyBankData, Price, MaxCoins, MidCoins, Coins, SpecialCoins, BankTime, DoubleCoinsTime,
                PiggyReloadTime, PiggyLossLoadingTime)
};

/// The saved bank. A date that is not set is empty.
struct PiggyPayment {
    bool Active = false;
    qint64 MaxCoins = 0;
    qint64 MidCoins = 0;
    qint64 CurrentCoins = 0;
    QString BeginTime{}; ///< When the next bank starts, while none runs.
    QString Time{};      ///< When this one expires.
    QString Double{};    ///< When its double-coins period ends.

    /// Nothing unless the text is a bank as the game writes it: its coins a whole number from 0, its moments stored
    /// ones or empty.
    static std::optional<PiggyPayment> Parse(const QString& text);

    bool IsFill() const { return Active && CurrentCoins >= MaxCoins; }
    bool IsMidFill() const { return Active && CurrentCoins >= MidCoins && CurrentCoins < MaxCoins; }

    JSON_RECORD(PiggyPayment, Active, CurrentCoins, BeginTime, Time, Double)
};

} // namespace Game::Payment
