#pragma once

/// The piggy bank, as the screens below the shop see it.
class PiggyBankPort {
public:
    virtual ~PiggyBankPort() = default;

    /// Shows or hides the bank's shortcut; `force` hides it without its animation.
    virtual void OnDisplay(bool /*active*/, bool /*force*/) {}
    /// Adds the coins of a won level. The level scene may be closing.
    virtual void Add() {}
};
