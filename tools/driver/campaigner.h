#pragma once

#include "driver/hand.h"

class Sight;

/// Gets through the campaign by taps, taking what is given and buying nothing. Each operation answers the controls
/// with which it put windows away, and throws when it cannot go on.
class Campaigner {
public:
    using Taps = std::vector<QString>;

    Campaigner(Sandbox& sandbox, Hand& hand) : sandbox_(sandbox), hand_(hand) {}

    /// The control that puts away the window in front; empty when there is no such window.
    static QString WayOut(const Sight& sight);

    /// Puts away whatever the menu opens, until it takes orders or `wanted` can be tapped.
    Taps SettleMenu(const QString& wanted = {});
    /// From a settled menu through the next level and its rewards, back to a settled menu.
    Taps PlayLevel();
    /// From a settled menu into the next level, and once it takes input, home again to a settled menu.
    Taps VisitLevel();

private:
    void Settle(const QString& wanted = {});
    /// Taps the first of these controls that can be reached, again and again, until the scene has loaded.
    void TapThroughTo(const QString& scene, const QStringList& controls);
    void Dismiss(const Sight& sight);

    Sandbox& sandbox_;
    Hand& hand_;
    Taps tapped_;
};
