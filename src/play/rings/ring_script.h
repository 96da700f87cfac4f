#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

class Letter;

/// Spends rings on a fresh level: each reveals a row's first letter and puts a coin on its other cells.
class RingScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, RingNumber, ringNumber)
    /// Where the rings fly from.
    REFERENCE(QQuickItem, Icon, icon)
    /// Has the states "RingStartup" and "RingBack".
    REFERENCE(Animator, Animation, animation)

public:
    /// Whether there are rings to use and the balance covers them.
    static bool IsRings(int balance, int number);
    /// Marks the rows at once.
    static void PickFast(const std::vector<int>& rows);

    /// Shows the panel and ends when the letters have landed. Without `startup` nothing is shown or spent.
    Task<> Join(int number, bool startup);

private:
    Task<> LightCoins(std::vector<Letter*> cells);
};
