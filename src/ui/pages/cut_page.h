#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// The layer that hides a change of page or scene.
class CutPage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// "PageEnd" covers and "PageStart" uncovers, each within a second.
    REFERENCE(Animator, Cover, cover)

public:
    static inline Slot<CutPage> Core;

private:
    void OnCreated() override { Core = this; }
};
