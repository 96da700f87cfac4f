#pragma once

#include <optional>

/// The piggy bank, as the screens below the shop see it.
class PiggyBankPort {
public:
    virtual ~PiggyBankPort() = default;

    /// Shows or hides the bank's shortcut; `force` hides it without its animation.
    virtual void OnDisplay(bool /*active*/, bool /*force*/) {}
    /// Adds the coins of a won level. The level scene may be closing.
    virtual void Add() {}

    /// The first level with a bank; nothing where there is no bank.
    virtual std::optional<int> UnlockLevel() const { return std::nullopt; }
    /// Loads or starts the bank, and counts towards its popup.
    virtual void InstallPopup() {}
    virtual bool IsMenuPanelOpen() const { return false; }
};
