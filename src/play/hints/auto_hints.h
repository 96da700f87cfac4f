#pragma once

#include "platform/scene/scene_component.h"

class LetterKey;

/// The hand that shows an idle beginner the next key, and in the end tells the answer.
class AutoHints : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, Active, active)
    /// The story levels in which it helps, both included.
    PUBLISHED(int, StartLevel, startLevel)
    PUBLISHED(int, EndLevel, endLevel)
    REFERENCE(QQuickItem, Hand, hand)

public:
    /// Starts counting the idle time anew.
    void AutoHintLoop();

private:
    Task<> Loop();
    // Both answer whether the player stayed on the row.
    Task<bool> TellAnswer(int row);
    Task<bool> PointAt(LetterKey* key, int row);

    Task<> loop_;
};
