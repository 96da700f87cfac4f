#pragma once

#include "core/timers/time_watch.h"
#include "meta/wheel/spin_script.h"

/// The menu's prize wheel: a free face that is spun for a video and then rests, and a golden one that is bought.
class SpinnerManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(SpinScript, FreeSpinner, freeSpinner)
    REFERENCE(SpinScript, GoldenSpinner, goldenSpinner)
    /// Its one countdown is the free wheel's rest.
    REFERENCE(Game::Events::TimeWatch, Timer, timer)
    PUBLISHED(QString, OpenNormalSpinner, openNormalSpinner)
    PUBLISHED(QString, OpenGoldenSpinner, openGoldenSpinner)

    /// Whether the menu's wheel icon shows, and whether it is golden and counts down.
    PUBLISHED(bool, SpinnerIcon, spinnerIcon)
    PUBLISHED(bool, SmallTimer, smallTimer)
    /// Whether the golden panel counts down.
    PUBLISHED(bool, GoldenTimer, goldenTimer)
    PUBLISHED(QString, FreeNumber, freeNumber)
    /// Empty while the store has not named a price.
    PUBLISHED(QString, GoldenPrice, goldenPrice)

public:
    using SpinnerType = Spinners::SpinnerType;

    static inline Slot<SpinnerManager> Core;
    /// The wheel is available to this player.
    static inline bool SpinnerActive = false;
    /// The face that the menu offers.
    static inline SpinnerType MODE = SpinnerType::Normal;

    /// Stores a bought spin. It stays owed, across scenes and restarts, until the golden wheel has stopped on its
    /// prize.
    static void OweGoldSpin();
    /// Spins what is owed, or says where the wheel waits.
    static void GoldSpin();

    /// Sets `SpinnerActive`, and shows the icon accordingly.
    void Activate(bool isActive);
    /// One of the two panels has been opened and not yet closed.
    bool IsOpen() const { return isOpen_; }

    Q_INVOKABLE void OpenSpinner();
    void OpenSpinner(bool onlyRefresh);
    /// The player picks the golden wheel by hand, for one opening.
    Q_INVOKABLE void OpenGoldenForce();
    Q_INVOKABLE void PaymentGolden();
    /// The rest is over.
    Q_INVOKABLE void OnClockCallback();

    /// Flies a copy of a `PuzzleCollect` template from `position` onto `target`.
    Task<bool> Collect(QQmlComponent* source, QPointF position, QQuickItem* target, QString sound);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void GlodenTimer();
    void RefreshLabels();
    void ShowFace(SpinnerType face);
    /// Closes the free wheel and opens the face that `MODE` names.
    Task<> OpenGolden();

    void StartOwedSpins();
    Task<> SpinWhatIsOwed();
    bool CanStartOwedSpin() const;
    void RewardCallback(SpinnerType mode, const CurrencyGame& prize);
    Task<> CollectRewards(CurrencyGame prize);

    static inline SpinnerType modeForce_ = SpinnerType::Normal;
    bool isOpen_ = false;
    Task<> owedSpins_;
    Task<> collection_;
};
