#pragma once

#include <QtGlobal>

/// Coins that the player has won but not yet seen arrive. They enter the stored balance at once, in the same commit
/// as whatever marks them as given; only the counters wait until they land, or this object dies.
class OwedCoins final {
public:
    explicit OwedCoins(int amount);
    ~OwedCoins() { Land(); }
    Q_DISABLE_COPY_MOVE(OwedCoins)

    /// How much of the stored balance the counters hold back because it has not landed.
    static int StoredAhead();

    /// 0 once they have landed.
    int Amount() const { return amount_; }

    void Land();

private:
    int amount_;
};
