#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

namespace Game::Payment {

/// The small button in a scene that leads to the piggy bank's panel or to an offer's.
class PopupShortcut : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

    PUBLISHED(bool, CanSelect, canSelect, true)
    PUBLISHED(bool, InShop, inShop)
    /// "PiggyMenuShow" and "PiggyMenuHide".
    REFERENCE(Animator, Root, rootAnimator)
    /// "PiggyAddCoins", "Move_0" and "Move_1".
    REFERENCE(Animator, Icon, iconAnimator)

public:
    /// Comes or goes with its animation; `force` makes it go at once.
    void Display(bool active, bool force)
    {
        setVisible(active || !force);
        Play(active);
        SetCanSelect(active);
    }

    virtual void Play(bool show) { Root()->Play(show ? "PiggyMenuShow" : "PiggyMenuHide"); }
    void Add() const { Icon()->Play("PiggyAddCoins"); }

protected:
    QString OpenEvent() const { return InShop() ? "OpenByUser_Shop" : "OpenByUser"; }
};

} // namespace Game::Payment
