#pragma once

#include "platform/scene/scene_component.h"

/// The scheduler of both main scenes: which ads may show and when, and the shop's popups once the menu is quiet.
class GameSync : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, IsMenu, isMenu)

public:
    static inline Slot<GameSync> Instance;
    /// The returns from a level since the last interstitial.
    static inline int BannerLevelCounter = 0;

    static void AdsAccess();
    /// Counts a return from a level; every few of them, or at once with `noCounting`, asks for an interstitial.
    static void ShowAds(bool noCounting);
    /// Opens the timed offers, or with `load` only prepares them. A negative level stands for the current one.
    static void GameOfferManage(int level, bool load);

private:
    void OnCreated() override;
    void OnStart() override;

    Task<> Schedule();
    Task<> ExtraPanelOpen();
    Task<> OfferPiggyBank();
};
