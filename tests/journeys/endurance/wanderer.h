#pragma once

#include "journeys/setups.h"
#include "platform/data/prefs_file.h"

#include <random>

/// Whether VELMORINTA_ENDURANCE asks for the long forms.
bool IsLongRun();

inline constexpr std::array Balances{"Coins", "Rings", "H_Letter", "H_Erase", "H_Blast", "H_Word"};

/// A step is a control to tap, a driver command, "open board" (wait for the level) or "mailed code" (enter it).
using Steps = QStringList;

/// From a settled menu: opens the shop, scrolls to its foot and restores the purchases that the store still owns.
inline const Steps RestorePurchases{"menu.shop",
                                    "wait 1000",
                                    "drag 270 900 270 100",
                                    "drag 270 900 270 100",
                                    "drag 270 900 270 100",
                                    "wait 1000",
                                    "shop.restore",
                                    "wait 2000"};

/// The way from the menu's first page through each mode and panel, by name.
const std::map<QString, Steps>& Errands();

/// The whole key-value store of a player who has quit.
Platform::PrefsFile::Values ReadStore(const Player& player);

struct Screen {
    QString Scene;
    QStringList Visible;
    QStringList Tappable;
    QString DialogTitle;

    bool IsBusy() const { return Visible.contains("menu.busy") || Visible.contains("cover"); }
};

/// Finds its way about a game that may show anything at any time. Throws as soon as the game logs a fault.
class Wanderer {
public:
    explicit Wanderer(Player& player, unsigned seed = 1) : player_(player), random_(seed) {}

    Screen Look();
    /// Takes the steps, putting away what is in their way. False when one of them cannot be taken.
    bool Follow(const Steps& steps);
    /// Leaves whatever is open, until the menu's first page takes orders. Throws when it never does.
    void ReachMenu();
    /// Follows the errand as far as it goes, and comes back.
    bool Run(const QString& errand);

    int Below(qsizetype limit) { return static_cast<int>(random_() % limit); }
    QString OneOf(const QStringList& names) { return names[Below(names.size())]; }

private:
    bool Reach(const QString& control);
    void AwaitCurtain();
    bool OpenBoard();
    /// Puts away one window, if there is any, and waits a moment.
    bool Dismiss(const Screen& screen);
    void ThrowOnFault();

    Player& player_;
    std::mt19937 random_;
};
