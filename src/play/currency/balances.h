#pragma once

#include "core/hub/game_types.h"

#include <QObject>

/// The stored rings and free hints.
class Balances final : public QObject {
    Q_OBJECT

public:
    static Balances* Instance();

    /// Of `Letter`, `Erase`, `Blast` or `Word`. A new player owns one of each.
    static int FreeHints(CurrencyType kind);
    /// Adds rings or free hints, or takes them when `number` is negative. Any other kind is left alone.
    static void Add(CurrencyType kind, int number);

signals:
    void Changed(CurrencyType kind);
};
