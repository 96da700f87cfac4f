#pragma once

#include "platform/scene/scene_component.h"

/// The bar at the top of both main scenes, with its pop-up menu.
class MenuBar : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Whether the player is past the first level.
    PUBLISHED(bool, HasProgress, hasProgress)
    /// Whether this bar has the daily-bonus badge, and whether that shows.
    PUBLISHED(bool, HasDailyBonus, hasDailyBonus)
    PUBLISHED(bool, DailyBonus, dailyBonus)
    /// Whether this build shows the shop and the free coins.
    PUBLISHED(bool, CanShop, canShop)

public:
    static inline Slot<MenuBar> Core;

    Q_INVOKABLE void Open(QQuickItem* panel);
    Q_INVOKABLE void OnContinue(QQuickItem* panel);
    /// Back to the menu, on the page that `MenuState::PageType` names.
    Q_INVOKABLE void OnHome(QQuickItem* panel);
    Q_INVOKABLE void OnSettings();
    Q_INVOKABLE void OnApp();
    Q_INVOKABLE void ContactUs();

    /// Opens the coin shop, as when the balance is short.
    Q_INVOKABLE void Shop();
    Q_INVOKABLE void ShopEvent(bool isIcon);
    Q_INVOKABLE void OpenFreeCoins();

    /// Starts the next story level, or says that there is none.
    Q_INVOKABLE Task<> StartGame();

signals:
    void freeCoinsOpened();

private:
    void OnCreated() override;
    void OnStart() override;

    Task<> Uncover();
    Task<> DailyBonusSetup();
    Task<> FinishLevels();
};
