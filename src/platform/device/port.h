#pragma once

#include <memory>

/// The way to something that the caller's layer may not name: a higher layer or a service of the machine.
///
/// The caller's layer declares `Interface`, whose own member bodies answer as a game without that feature would;
/// `app/` installs the real one. Use: `Port<ShopPort>()->Open()`.
template <typename Interface>
class Port {
public:
    Interface* operator->() const { return Installed().get(); }

    template <typename Implementation>
    static Implementation& Install()
    {
        auto implementation = std::make_shared<Implementation>();
        Installed() = implementation;
        return *implementation;
    }

private:
    static std::shared_ptr<Interface>& Installed()
    {
        static auto installed = std::make_shared<Interface>();
        return installed;
    }
};
