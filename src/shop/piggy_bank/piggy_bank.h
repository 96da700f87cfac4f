#pragma once

#include "core/timers/time_watch.h"
#include "platform/widgets/animator.h"
#include "shop/piggy_bank/piggy_payment.h"
#include "ui/bars/progress_bar.h"

namespace Game::Payment {

/// Collects coins from won levels for a few days, and sells them as one product.
///
/// A countdown whose date has passed ends inside the refresh that starts it, so any refresh may replace `Bank`.
class PiggyBank : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, MenuPanel, menuPanel)
    /// "BankShow" and "BankHide".
    REFERENCE(Animator, Panel, panel)
    /// Counts to the next bank's start, to this one's end, and to the end of double coins.
    REFERENCE(Game::Events::TimeWatch, Time, time)
    /// How full the bank is.
    REFERENCE(Game::UI::ProgressBar, Bar, bar)
    PUBLISHED(bool, StartupSetup, startupSetup)
    PUBLISHED(int, UnlockLevel, unlockLevel)
    PUBLISHED(QString, PiggyTitle, piggyTitle)

    PUBLISHED(int, CurrentCoins, currentCoins)
    PUBLISHED(int, MidCoins, midCoins)
    PUBLISHED(int, MaxCoins, maxCoins)
    PUBLISHED(bool, IsFull, isFull)
    PUBLISHED(bool, CanPay, canPay)
    PUBLISHED(bool, DoubleCoins, doubleCoins)
    PUBLISHED(QString, Price, price)

public:
    static inline Slot<PiggyBank> Core;
    static inline PiggyPayment Bank;

    static const PiggyBankData& Data();
    /// Adds the bank's own form to its key's rule.
    static void Guard();
    /// A bank runs.
    static bool GetStatus() { return Bank.Active; }
    /// It can be bought.
    static bool GetPay() { return Bank.IsMidFill() || Bank.IsFill(); }
    static qint64 GetCurrentCoins() { return std::min(Bank.CurrentCoins, Data().MaxCoins); }
    /// What a purchase pays. One that arrives after the bank was emptied pays for a full bank.
    static qint64 GetCurrentShopCoins();
    /// Empties the bank after a purchase.
    static void PiggyRestart();

    /// Loads the bank, or starts one.
    void Install();
    /// As Install, for each visit to the menu: a bank that can be bought opens now and then.
    void InstallPopup();
    /// A level was won.
    Task<> Add();

    void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE static void Pay();
    /// Shows or hides the scene's shortcut; `force` hides it at once.
    static void OnDisplay(bool active, bool force = false);

    // The ends of the three countdowns.
    Q_INVOKABLE void BeginDateCallback();
    Q_INVOKABLE void FinishDateCallback();
    Q_INVOKABLE void FinishDateDoubleCoinsCallback();

private:
    enum class PiggyType { Normal, Special };
    /// A value of the popup counter that is past every threshold.
    static constexpr int PopupDue = 1000;

    void OnCreated() override;
    void OnStart() override;
    Task<> OnSceneLoaded();
    void OnDebugKey(const QString& key);

    void LoadBank();
    void Setup();
    void BankStore();
    void UpdateBank();
    void ShowBank();
    void CountPopup();

    PiggyType type_ = PiggyType::Normal;
    int currentPopup_ = PopupDue;
    /// False for the first second of a scene, and for the rest of a scene in which the bank was bought.
    bool bankIsStartup_ = true;
};

namespace PiggyBankPayment {

inline constexpr int PACKAGE_ID = 25;

void Call();
/// For when the coins have been granted.
void PaymentConfirm();
void SendEvents(const QString& name);

} // namespace PiggyBankPayment
} // namespace Game::Payment
