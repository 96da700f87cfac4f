#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// The frame round the selected row, which is drawn finer for wider rows.
class SelectType : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// The number of styles, and the one in use: 0 for up to 4 cells, and one more for each further cell.
    PUBLISHED(int, Types, types, 1)
    PUBLISHED(int, Style, style)
    REFERENCE(Animator, Animation, animation)

public:
    void SetType(int length) { SetStyle(std::clamp(length - 4, 0, Types() - 1)); }
    Task<> PlayIdle(bool isFast);
};
