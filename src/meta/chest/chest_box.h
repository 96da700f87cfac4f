#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// One chest of the pick-a-chest screen.
class ChestBox : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Plays "Idle", "Open" and "FadeOut".
    REFERENCE(Animator, Box, box)
    /// Where the rewards come out.
    REFERENCE(QQuickItem, ChestOpen, chestOpen)
    /// It has been picked, and stays so until the screen starts again.
    PUBLISHED(bool, IsOpening, isOpening)
    PUBLISHED(bool, Tappable, tappable, true)
    PUBLISHED(bool, VideoAd, videoAd)

public:
    /// Back in its place, closed and tappable.
    void Reset();
    void Open();
    Task<> Close();
    void VideoAdButton(bool isShow) { SetVideoAd(isShow); }
};
