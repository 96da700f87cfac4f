#pragma once

#include "core/server/offer_pack.h"
#include "core/timers/time_watch.h"
#include "platform/widgets/animator.h"

#include <QQmlComponent>

namespace Game::Payment {

class GameOfferMenu;

/// The panel of one timed offer, with its countdowns and its shortcut in the current scene.
class GameOffer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, MenuPanel, menuPanel)
    /// "BankShow" and "BankHide".
    REFERENCE(Animator, Panel, panel)
    /// Counts to the begin, and then to the finish.
    REFERENCE(Game::Events::TimeWatch, Time, time)
    REFERENCE(QQmlComponent, MenuSortcut, menuSortcut)

    PUBLISHED(QString, Name, name)
    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, DiscountTitle, discountTitle)
    PUBLISHED(QString, Banner, banner)
    PUBLISHED(QString, Icon, icon)
    PUBLISHED(QString, Price, price)
    PUBLISHED(int, Coins, coins)
    /// Letter, erase, blast, word and rings.
    PUBLISHED(QVariantList, Items, items)
    PUBLISHED(bool, CanPay, canPay)
    /// The limit, a slash and the purchases; empty for an offer without a limit.
    PUBLISHED(QString, PayCounter, payCounter)

public:
    OfferPack Pack;
    /// Its place among the offers of its set, from 1.
    int Id = 0;
    /// The player's level allows it.
    bool CanUsing = false;
    /// The popup that it gets once a run has been used.
    bool IsStartupOffer = false;

    /// It has begun and not yet finished.
    bool IsBeginDate() const { return isBeginDate_; }
    /// The store has withdrawn it, by giving it a token price at any time in this run.
    bool IsClosed() const;
    bool IsOnSale() const;
    bool IsOpenPanel() const { return MenuPanel()->isVisible(); }
    Events::TimeWatchSettings& FinishCountdown() const;

    /// Fills the panel from `Pack` and starts the countdowns, of which any that is overdue ends at once.
    void Setup();
    void Open();
    void Close();
    Q_INVOKABLE void OfferClose();
    Q_INVOKABLE void Pay() const;

    /// Puts a new shortcut, still hidden, in place of the last.
    void CoppyMenuIcon(QQuickItem* parent);
    /// Shows or hides the shortcut; `force` hides it at once.
    void OnDisplay(bool active, bool force = false) const;

    Q_INVOKABLE void BeginDateCallback();
    Q_INVOKABLE void FinishDateCallback();

private:
    void OnCreated() override;
    void ShowGoods();

    Slot<GameOfferMenu> menuSortcutClone_;
    bool isBeginDate_ = false;
    mutable bool isClosed_ = false;
};

} // namespace Game::Payment
