/*
 * Runs a bank that wins fill with coins and a purchase empties, kept as one JSON record under a
 * single key. A change is made in the static Bank and handed to BankStore, which caps the coins,
 * writes the record and calls UpdateBank to refresh the panel and restart the countdowns. The end
 * of a countdown changes Bank in turn: a waiting bank begins, a running one expires, or its double
 * coins stop. Install has to load the record before Setup decides whether a new bank is due.
 */
#include "shop/piggy_bank/piggy_bank.h"

#include "core/server/server_events.h"
#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "core/utility/text_tools.h"
#include "meta/notifications/notification_call.h"
#include "platform/data/resources.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/widgets/markup.h"
#include "shop/catalogue/sku_loader.h"
#include "shop/payment/payments_manager.h"
#include "shop/piggy_bank/piggy_bank_menu.h"
#include "ui/panels/panel_fades.h"

using namespace Platform;
using Game::Payment::PiggyBankPayment::SendEvents;
using Game::Utility::DateParse;
using Game::Utility::TimeNow;

namespace Game::Payment {
namespace {

constexpr auto BankKey = "PiggyBank";

enum Countdown { ToBegin, ToFinish, ToDoubleCoinsEnd };

// The JSON record leaves out both limits, so a bank that was just parsed or built has 0 for them.
// Without this step an active bank would count as full at once, since 0 coins reach a maximum of
// 0.
PiggyPayment WithAmounts(PiggyPayment bank)
{
    bank.MaxCoins = PiggyBank::Data().MaxCoins;
    bank.MidCoins = PiggyBank::Data().MidCoins;
    return bank;
}

// An inactive bank with a BeginTime is one that waits. A wait of 0, the default in the table,
// makes the next bank due immediately.
PiggyPayment WaitingBank(TimeSpan wait)
{
    return WithAmounts({.BeginTime = (TimeNow() + wait).ToString()});
}

/// A stored moment of the bank, as its countdown takes it.
DateTime MomentOf(const QString& stored, TimeSpan longestWait)
{
    const DateTime now = TimeNow();
    return Utility::OwnMoment(DateParse(stored), now, longestWait);
}

} // namespace

std::optional<PiggyPayment> PiggyPayment::Parse(const QString& text)
{
    std::optional<PiggyPayment> bank = FromJsonAsWritten<PiggyPayment>(text);
    const auto isMomentOrNone = [](const QString& moment) {
        return moment.isEmpty() || DateTime::TryParse(moment);
    };
    // One negative count or unreadable moment rejects the whole record. LoadBank then falls back
    // to an empty bank, for which Setup starts a new one.
    if (bank && !(bank->CurrentCoins >= 0 && isMomentOrNone(bank->BeginTime) && isMomentOrNone(bank->Time) &&
                  isMomentOrNone(bank->Double)))
        return std::nullopt;
    return bank;
}

void PiggyBank::Guard()
{
    Store::GameProfile::GuardRecord(BankKey, &PiggyPayment::Parse);
}

const PiggyBankData& PiggyBank::Data()
{
    // The table is read on the first call and kept for the rest of the run.
    static const auto data = Resources::Table<PiggyBankData>("PiggyBankData");
    return data;
}

qint64 PiggyBank::GetCurrentShopCoins()
{
    // With the default table, 4000 coins pay 4000. After PiggyRestart the count is 0, which is
    // under 3500, so the answer is 5000 whatever the bank held before.
    return Bank.CurrentCoins < Data().MidCoins ? Data().MaxCoins : GetCurrentCoins();
}

void PiggyBank::OnCreated()
{
    Core = this;
    Bank = {};
    connect(AppEvents::Instance(), &AppEvents::SceneLoaded, this, [this] { OnSceneLoaded(); });
#ifndef NDEBUG
    connect(AppEvents::Instance(), &AppEvents::KeyTyped, this, &PiggyBank::OnDebugKey);
#endif
}

void PiggyBank::OnStart()
{
    if (StartupSetup())
        Install();
}

Task<> PiggyBank::OnSceneLoaded()
{
    bankIsStartup_ = false;
    co_await Delay(1s);
    bankIsStartup_ = true;
}

void PiggyBank::OnDebugKey(const QString& key)
{
    // In a level these keys are letters.
    if (!MenuPanel()->isVisible())
        return;
    if (key == "u" || key == "t") {
        type_ = key == "u" ? PiggyType::Normal : PiggyType::Special;
        Add();
    } else if (key == "r") {
        Bank = {};
        BankStore();
        Install();
    }
}

void PiggyBank::Install()
{
    // Assumed until the record is read: UpdateBank sets the type back to Normal if the loaded bank
    // has no Double moment.
    type_ = PiggyType::Special;
    LoadBank();
    Setup();
}

void PiggyBank::InstallPopup()
{
    // Fullness is compared across the reload, so a bank that turns out to be full skips the visit
    // count and opens on this visit.
    const bool wasFull = Bank.IsFill();
    Install();
    if (Bank.IsFill() && !wasFull)
        currentPopup_ = PopupDue;
    if (GetPay())
        CountPopup();
}

void PiggyBank::CountPopup()
{
    // Counting from 0, a full bank opens on the 5th call and one that is only past MidCoins on the
    // 10th. PopupDue exceeds both limits, so the next call opens the panel.
    if (++currentPopup_ < PiggyBankData::MaxWindowPopup * (Bank.IsMidFill() ? 2 : 1))
        return;
    currentPopup_ = 0;
    Open();
}

void PiggyBank::LoadBank()
{
    const QString saved = Store::GameStore::ReadValue(BankKey, "{ }");
    Bank = WithAmounts(PiggyPayment::Parse(saved).value_or(PiggyPayment()));
    Log::Info("Piggy bank loaded: " + ToJson(Bank));
    UpdateBank();
}

// A running bank is refreshed, and one that waits for its BeginTime is left alone. With neither, a
// new bank starts.
void PiggyBank::Setup()
{
    if (Bank.Active) {
        UpdateBank();
    } else if (Bank.BeginTime.isEmpty()) {
        type_ = PiggyType::Special;
        Bank = WithAmounts({.Active = true,
                            .Time = TimeNow().AddDays(Data().BankTime).ToString(),
                            .Double = TimeNow().AddMinutes(Data().DoubleCoinsTime).ToString()});
        // The store has to come before Open, whose Install reads the record back: unsaved, the new
        // bank would be overwritten by the old record.
        BankStore();
        Open();
    }
}

void PiggyBank::BankStore()
{
    // A win can overshoot: 4900 + 250 gives 5150, which is stored as 5000.
    Bank.CurrentCoins = std::min(Bank.CurrentCoins, Bank.MaxCoins);
    Store::GameStore::WriteValue(BankKey, ToJson(Bank));
    Log::Info("Piggy bank stored: " + ToJson(Bank));
    UpdateBank();
}

void PiggyBank::UpdateBank()
{
    if (!Bank.Active) {
        OnDisplay(false, true);
        if (!Bank.BeginTime.isEmpty())
            Time()->Setup(ToBegin, MomentOf(Bank.BeginTime, std::max<TimeSpan>(Data().PiggyLossLoadingTime * 1h,
                                                                               Data().PiggyReloadTime * 1min)));
        return;
    }

    // A full bank is rebuilt without Time and Double, so it no longer expires and waits to be
    // bought.
    if (Bank.IsFill())
        Bank = WithAmounts({.Active = true, .CurrentCoins = Bank.MaxCoins});
    if (Bank.Double.isEmpty())
        type_ = PiggyType::Normal;
    ShowBank();

    if (!Bank.Double.isEmpty())
        Time()->Setup(ToDoubleCoinsEnd, MomentOf(Bank.Double, Data().DoubleCoinsTime * 1min));
    // Active is tested again because the double-coins countdown above may have ended within its
    // Setup call, and the nested refresh may have let the bank expire.
    if (Bank.Active && !Bank.IsFill())
        Time()->Setup(ToFinish, MomentOf(Bank.Time, Data().BankTime * 24h));
}

void PiggyBank::ShowBank()
{
    SetCurrentCoins(static_cast<int>(Bank.CurrentCoins));
    SetMidCoins(static_cast<int>(Bank.MidCoins));
    SetMaxCoins(static_cast<int>(Bank.MaxCoins));
    Bar()->SetValue(static_cast<double>(Bank.CurrentCoins), static_cast<double>(Bank.MaxCoins));
    Bar()->SetProgress(QString::number(Bank.CurrentCoins));
    SetIsFull(Bank.IsFill());
    SetCanPay(GetPay());
    SetDoubleCoins(type_ == PiggyType::Special);

    const std::optional<SKULoader::SkuInfo> sku = SKULoader::FindSKU(PiggyBankPayment::PACKAGE_ID);
    SetPrice(Utility::FormatNumberWithCommas(sku ? sku->Price : Data().Price));
    if (sku)
        SetPiggyTitle(Markup::Escape(sku->Title));
}

Task<> PiggyBank::Add()
{
    if (Bank.IsFill()) {
        OnDisplay(true);
        co_await Delay(2500ms);
        OnDisplay(false);
        co_return;
    }
    // The refresh comes before the coins are added, so that an overdue bank or double-coins period
    // ends first. That is why Active is tested again below.
    if (Bank.Active)
        Setup();
    if (!Bank.Active)
        co_return;

    // Taken before BankStore, which can switch type_ to Normal when this win fills the bank.
    const bool isSpecial = type_ == PiggyType::Special;
    const qint64 amount = isSpecial ? Data().SpecialCoins : Data().Coins;
    Bank.CurrentCoins += amount;
    SendEvents(isSpecial ? "PiggyAdd_Special" : "PiggyAdd_Normal");
    BankStore();
    if (PiggyBankMenu::Core) {
        // By default both kinds of win fly in as coins worth 25 each: 250 / 10 or 125 / 5.
        PiggyBankMenu::Core->AddEvent(static_cast<int>(amount), isSpecial ? PiggyBankData::SpecialCoinsNumber
                                                                          : PiggyBankData::NormalCoinsNumber);
    }

    if (Bank.IsFill()) {
        SendEvents("PiggyFull");
        co_await Delay(2s);
        currentPopup_ = PopupDue;
        CountPopup();
    }
}

void PiggyBank::Open()
{
    if (!Bank.Active)
        return;
    PanelFades::Open(MenuPanel());
    Panel()->Play("BankShow");
    Install();
    SendEvents("Open");
}

void PiggyBank::Close()
{
    Panel()->Play("BankHide");
    PanelFades::Close(MenuPanel());
}

void PiggyBank::Pay()
{
    PiggyBankPayment::Call();
}

void PiggyBank::OnDisplay(bool active, bool force)
{
    if (PiggyBankMenu::Core)
        PiggyBankMenu::Core->Display(active && Bank.Active, force || !Bank.Active);
}

void PiggyBank::BeginDateCallback()
{
    if (Bank.Active)
        return;
    // Setup starts a new bank only if BeginTime is empty.
    Bank.BeginTime.clear();
    Setup();
    if (!bankIsStartup_)
        OnDisplay(true);
    SendEvents("Begin");
    NotificationCall::PiggyBank();
}

void PiggyBank::FinishDateCallback()
{
    if (!Bank.Active || Bank.IsFill())
        return;
    // The unsold coins are lost here: the replacement holds 0 coins and the moment at which the
    // next bank begins.
    Bank = WaitingBank(Data().PiggyLossLoadingTime * 1h);
    BankStore();
    OnDisplay(false, true);
    SendEvents("FinishDate");
}

void PiggyBank::FinishDateDoubleCoinsCallback()
{
    Bank.Double.clear();
    type_ = PiggyType::Normal;
    BankStore();
}

void PiggyBank::PiggyRestart()
{
    Bank = WaitingBank(Data().PiggyReloadTime * 1min);
    // Set before BankStore, since with a reload time of 0 the next bank can begin inside that
    // call, and BeginDateCallback reads this flag. Close comes last and also shuts a panel which
    // that new bank has opened.
    Core->bankIsStartup_ = false;
    Core->currentPopup_ = 0;
    Core->BankStore();
    Core->Close();
}

void PiggyBankPayment::Call()
{
    PaymentsManager::Core->Call(PACKAGE_ID);
}

void PiggyBankPayment::PaymentConfirm()
{
    SendEvents("Pays");
    PiggyBank::PiggyRestart();
}

void PiggyBankPayment::SendEvents(const QString& name)
{
    ServerEvents::SendEvents(GA_EventType::PiggyBank, name);
}

} // namespace Game::Payment
