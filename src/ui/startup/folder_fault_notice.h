#pragma once

#include "platform/runtime.h"
#include "platform/scene/scene_component.h"

namespace Game::UI {

/// Says, in place of the game, why its data folder cannot hold it; closing it ends the game.
class FolderFaultNotice : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Message, message)

public:
    using Cause = Platform::Runtime::FolderFault::Cause;

    /// What the next notice says.
    static inline Cause Shown = Cause::Other;
    /// With `Obstructed`, the file in whose place something else stands.
    static inline QString Obstacle;

    Q_INVOKABLE void Close();

private:
    void OnCreated() override;
};

} // namespace Game::UI
