#pragma once

#include "core/hub/game_types.h"
#include "platform/scene/scene_component.h"
#include "ui/dialog/message_object.h"

/// Switches between the menu's four pages. `MenuState::PageType` and the game mode name the one that shows.
class PageMenu : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, FirstMenu, firstMenu)
    PUBLISHED(bool, PuzzleMenu, puzzleMenu)
    PUBLISHED(bool, DailyGameMenu, dailyGameMenu)
    PUBLISHED(bool, DailyPasswordMenu, dailyPasswordMenu)
    PUBLISHED(double, EffectsScale, effectsScale, 1)
    /// The level that opens each daily mode, or 0 once the player has reached it.
    PUBLISHED(int, DailyGameLock, dailyGameLock)
    PUBLISHED(int, DailyPasswordLock, dailyPasswordLock)
    /// Each says from which level its mode opens, in place of "XXXXX".
    REFERENCE(Game::UI::MessageObject, DailyGameLocked, dailyGameLocked)
    REFERENCE(Game::UI::MessageObject, DailyPasswordLocked, dailyPasswordLocked)

public:
    static constexpr int DailyGameLevel = 30;
    static constexpr int DailyPasswordLevel = 50;

    static inline Slot<PageMenu> Core;

    Task<> SwitchMenu(MenuType type);

    // Each is dropped while the menu is busy.
    Q_INVOKABLE Task<> GoToFirstMenu();
    Q_INVOKABLE Task<> GoToPuzzleMenu();
    Q_INVOKABLE Task<> GoToDailyGameMenu();
    Q_INVOKABLE Task<> GoToDailyPasswordMenu();

signals:
    /// A new player goes past the level page, straight into the first level.
    void firstLevelChosen();

private:
    void OnStart() override;

    Task<> TurnTo(NewGame::DailyGame::GameMode mode, MenuType type, MenuPage page);
};
