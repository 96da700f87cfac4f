#pragma once

#include <QObject>

/// Coins that the player has won but not yet seen arrive. They enter the balance exactly once: when they land, when
/// the scene changes or the game pauses or quits, or at the latest when this object dies.
class OwedCoins final : public QObject {
public:
    explicit OwedCoins(int amount);
    ~OwedCoins() override;

    /// How much of the stored balance the counters hold back because it has not landed.
    static int StoredAhead();

    int Amount() const { return amount_; }

    /// Puts the coins into the stored balance now; the counters still wait for the landing.
    void Store();
    void Land();

private:
    enum class Stage { Owed, Stored, Landed };

    int amount_;
    Stage stage_ = Stage::Owed;
};
