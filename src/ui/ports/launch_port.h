#pragma once

/// Where the back key leads when no window is open.
class LaunchPort {
public:
    virtual ~LaunchPort() = default;

    /// From another page of the menu to its first.
    virtual void HomeMenu() {}
    /// From a level to the menu.
    virtual void MainMenu() {}
};
