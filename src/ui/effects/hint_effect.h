#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// Now and then draws the eye to a hint with two pulses of light.
class HintEffect : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Has the state "HintEffect".
    REFERENCE(Animator, Hint, hint)
    REFERENCE(QQuickItem, Glow, glow)

public:
    /// One pulse.
    Q_INVOKABLE void HintEffectUpdate();

private:
    void OnStart() override { PulseForEver(); }
    Task<> PulseForEver();
};
