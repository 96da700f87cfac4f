#pragma once

#include "play/ports/piggy_bank_port.h"
#include "shop/piggy_bank/piggy_bank.h"

/// The bank is made with the first menu or level, which are all that call this.
class LivePiggyBankPort final : public PiggyBankPort {
public:
    void OnDisplay(bool active, bool force) override { Bank::OnDisplay(active, force); }
    void Add() override
    {
        if (Bank::Core)
            Bank::Core->Add();
    }

    std::optional<int> UnlockLevel() const override { return Bank::Core->UnlockLevel(); }
    void InstallPopup() override { Bank::Core->InstallPopup(); }
    bool IsMenuPanelOpen() const override { return Bank::Core->MenuPanel()->isVisible(); }

private:
    using Bank = Game::Payment::PiggyBank;
};
