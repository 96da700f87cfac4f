#pragma once

#include "play/hints/hint_button.h"

/// Decides when the button that trades a video for a hint is on show.
class FreeHint : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, IsShow, isShow)
    REFERENCE(HintButton, Hint, button)

public:
    static inline Slot<FreeHint> Core;

    /// Starts the waiting time that follows a collected hint.
    static void SetFreeHint();
    /// A video is ready and that time has passed.
    static bool IsFreeHintFound();

    void FastShow();
    void FastHide() { SetIsShow(false); }

signals:
    /// Also when it was on show already, as a reminder.
    void shown();

private:
    void OnCreated() override { Core = this; }
    void OnStart() override { ShowWhenDue(); }

    Task<> ShowWhenDue();
    Task<> Remind();
};
