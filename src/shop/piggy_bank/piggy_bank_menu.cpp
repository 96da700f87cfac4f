/*
 * Mirrors the bank's state on a scene's shortcut and plays a win into it. ShowBank copies the real
 * values, AddEvent sets the shown count back by the win, and AddFake raises it one step per landed
 * coin. PiggyBank::Core has to exist before this component is created.
 */
#include "shop/piggy_bank/piggy_bank_menu.h"

#include "core/utility/text_tools.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "ui/tweens/moving_now.h"

namespace Game::Payment {

void PiggyBankMenu::OnCreated()
{
    Core = this;
    for (const auto changed :
         {&PiggyBank::currentCoinsChanged, &PiggyBank::canPayChanged, &PiggyBank::doubleCoinsChanged})
        connect(PiggyBank::Core.Get(), changed, this, &PiggyBankMenu::ShowBank);
    ShowBank();
}

void PiggyBankMenu::ShowBank()
{
    // A count still running would go on overwriting the value set below.
    counting_.Cancel();
    step_ = 0;
    currentCoinsFake_ = PiggyBank::Core->CurrentCoins();
    SetCoins(currentCoinsFake_);
    SetCanPay(PiggyBank::Core->CanPay());
    SetDoubleCoins(PiggyBank::Core->DoubleCoins());
}

void PiggyBankMenu::Call(bool byUser) const
{
    if (!CanSelect())
        return;
    if (byUser)
        PiggyBankPayment::SendEvents(OpenEvent());
    PiggyBank::Core->Open();
}

Task<> PiggyBankMenu::AddEvent(int amount, int number)
{
    // A win is also booked while its scene closes, and then nothing may start to fly.
    co_await NextFrame();
    step_ = amount / number;
    // For a bank now at 1000 after a win of 250 in 10 coins, the label drops to 750 and each
    // arrival adds 25.
    currentCoinsFake_ = std::max(0, PiggyBank::Core->CurrentCoins() - amount);
    SetCoins(currentCoinsFake_);
    if (!isVisible())
        Display(true, false);
    emit coinsSent(Utility::GainText(amount), number);
}

void PiggyBankMenu::AddFake()
{
    currentCoinsFake_ += step_;
    counting_.Cancel();
    counting_ = Effects::MovingNow{.Duration = 1s}.ChangeValue(this, Coins(), currentCoinsFake_,
                                                               [this](int coins, bool) { SetCoins(coins); });
    Add();
}

} // namespace Game::Payment
