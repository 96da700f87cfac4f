#pragma once

#include "platform/scene/scene_component.h"

namespace NewGame::DailyGame::DailyGame {

/// One milestone of the star bar.
class StarContents : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `Locked` lasts until the bar has laid the milestone out.
    enum Look { Locked, Normal, Victory };
    Q_ENUM(Look)

    PUBLISHED(Look, Appearance, look, Locked)
    PUBLISHED(QString, CoinsValue, coinsValue)
    /// The stars that it needs.
    PUBLISHED(int, UnlockValue, unlockValue)
};

} // namespace NewGame::DailyGame::DailyGame
