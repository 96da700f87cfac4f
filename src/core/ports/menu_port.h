#pragma once

#include "core/hub/game_types.h"
#include "platform/device/port.h"

/// What the menu must remember while it is not loaded.
namespace MenuState {

/// Cleared by the level screen, so that the menu knows when it comes back from a level.
inline bool RunStartup = false;
/// The page that the menu shows, or will open on.
inline MenuType PageType = MenuType::Menu;

} // namespace MenuState

/// The menu, as the layers below it see it.
class MenuPort {
public:
    virtual ~MenuPort() = default;

    /// Drops outdated saved keys, once for each installation.
    virtual void RestartContentInUpdate() {}
};
