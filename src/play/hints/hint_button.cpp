/*
 * Gives each hint button its lock, its badge and its press. `Setup` reads the price and the stock
 * again whenever a balance changes, so a hint spent elsewhere updates the badge. `Call` only
 * passes the press on to `Hints`.
 */
#include "play/hints/hint_button.h"

#include "core/hub/game_center.h"
#include "core/utility/language.h"
#include "play/campaign/level_script.h"
#include "play/currency/balances.h"
#include "play/hints/hint_payment.h"
#include "play/hints/hints.h"
#include "ui/shell/message_manager.h"

namespace {

struct HintInfo {
    CurrencyType Kind;
    const char* Name;
    const char* Description;
};

/// By `HintType`.
constexpr std::array<HintInfo, 5> Infos{{
    {CurrencyType::Letter, "نمایش یک حرف", "با این راهنما یک حرف از جواب روشن می\u200Cشود"},
    {CurrencyType::Erase, "پاک\u200Cکن", "این راهنما حروف اضافه کیبورد را پاک می\u200Cکند"},
    {CurrencyType::Blast, "حروف انفجاری", "این راهنما به صورت پراکنده برخی حروف جواب\u200Cها را روشن می\u200Cکند"},
    {CurrencyType::Word, "نمایش کلمه", "این راهنما جواب کامل معما را نمایش می\u200Cدهد"},
    {CurrencyType::Free, "", ""},
}};

} // namespace

void HintButton::OnStart()
{
    // The daily password overrides the lock set on the button, leaving just `Letter` and `Free`
    // open. Elsewhere this only ever unlocks: with `UnlockLevel` 12, level 12 opens the button,
    // and level 11 leaves the lock as it was set.
    if (GameCenter::GameMode == NewGame::DailyGame::GameMode::DailyPassword)
        SetLocked(Hint() != Letter && Hint() != Free);
    else if (UnlockLevel() > 0 && LevelScript::Get().Current >= UnlockLevel() && !Test())
        SetLocked(false);

    Setup();
    connect(Balances::Instance(), &Balances::Changed, this, &HintButton::Setup);
}

CurrencyType HintButton::Kind() const
{
    // `Hint` indexes the table directly, so the enum and `Infos` must keep the same order.
    return Infos[Hint()].Kind;
}

void HintButton::Setup()
{
    SetCoinsNumber(Test() ? 0 : HintPayment::Price(Kind()));
    SetFreeUse(Test() ? 0 : Balances::FreeHints(Kind()));
}

void HintButton::Call()
{
    if (Locked()) {
        if (Game::Utility::PersianSupport())
            MessageManager::Print("این آیتم در مراحل بعدی باز می\u200Cشود", 1.5s);
        return;
    }

    // Puts one hint in stock before the press. `HintPayment::Pay` spends stock before coins, which
    // is what makes a test press free.
    if (Test())
        Balances::Add(Kind(), 1);
    switch (Hint()) {
    case Letter: Hints::Core->LetterInit(); break;
    case Erase: Hints::Core->EraseInit(); break;
    case Blast: Hints::Core->Blast(); break;
    case Word: Hints::Core->Word(); break;
    case Free: Hints::Core->FreeHintSetup(); break;
    }
}

void HintButton::PickName() const
{
    // `Free` has empty texts in the table, so it must not reach the message.
    if (!Locked() && Hint() != Free)
        MessageManager::Print(QString("(%1) %2").arg(Infos[Hint()].Name, Infos[Hint()].Description), 2s);
}
