#pragma once

#include "platform/scene/optional_reference.h"
#include "platform/scene/scene_component.h"
#include "ui/buttons/animation_box.h"

namespace Game::UI {

/// Shrinks `button` while it is pressed and springs it back on release; a click calls back and vibrates lightly.
class AnimationButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Button, button)
    PUBLISHED(bool, Interactable, interactable, true)
    PUBLISHED(bool, IsDebug, isDebug)
    // Without a box, that motion is left out.
    OPTIONAL_REFERENCE(Game::UI::AnimationBox, PointerDown, pointerDown)
    OPTIONAL_REFERENCE(Game::UI::AnimationBox, PointerUp, pointerUp)

public:
    Q_INVOKABLE void PushDown();
    Q_INVOKABLE void PushUp();
    /// Springs back from this share of the resting scale.
    void PushUp(double scale);
    Q_INVOKABLE void Click();
    bool IsVerify() const { return Interactable() && Button()->isEnabled(); }

signals:
    void callback();

private:
    void OnStart() override { startupScale_ = Button()->scale(); }

    double startupScale_ = 1;
};

} // namespace Game::UI
