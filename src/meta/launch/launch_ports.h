/*
 * Implements the ports through which lower layers reach the menu, so that they need not include
 * its classes. The adapters hold no state: each call goes to a static function or to the component
 * in a Core slot.
 */
#pragma once

#include "core/ports/menu_port.h"
#include "meta/launch/game_launch.h"
#include "meta/launch/game_sync.h"
#include "meta/menu/menu_bar.h"
#include "meta/settings/game_settings.h"
#include "meta/share/game_social.h"
#include "play/ports/level_menu_port.h"
#include "ui/ports/launch_port.h"
#include "ui/ports/shop_port.h"

/// The menu's answers to the layers below.
namespace LaunchPorts {

class Menu final : public MenuPort {
public:
    void RestartContentInUpdate() override { GameLaunch::RestartContentInUpdate(); }
};

class Launch final : public LaunchPort {
public:
    void HomeMenu() override { GameLaunch::HomeMenu(); }
    void MainMenu() override { GameLaunch::MainMenu(); }
};

class Shop final : public ShopPort {
public:
    void Open() override
    {
        // The bar exists only in some scenes' lifetimes, so a request made while its slot is empty
        // is dropped.
        if (MenuBar::Core)
            MenuBar::Core->Shop();
    }
};

class LevelMenu final : public LevelMenuPort {
public:
    void OpenShop() override { GameLaunch::OpenShop(); }
    void ShowAds(bool noCounting) override { GameSync::ShowAds(noCounting); }

    void OfferRestart() override
    {
        // As with the shop, nothing happens while no settings component is present.
        if (GameSettings::Core)
            GameSettings::Core->RestartGameLevel(GameSettings::GetRestartGame());
    }

    void AskFriends(const QString& title, const QString& button) override
    {
        // The logo is set first, so that it is in place when the panel opens.
        GameSocial::SetLogo();
        GameSocial::Open(GameSocial::Kind::Level, title, GameSocial::GetAsk(), button);
    }
};

} // namespace LaunchPorts
