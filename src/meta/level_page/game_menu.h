#pragma once

#include "platform/scene/scene_component.h"
#include "ui/shell/message_manager.h"

/// For a plain start button: it loads the next scene, once.
class GameMenu : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void StartGame()
    {
        if (!std::exchange(isGameStarted_, true))
            MessageManager::NextPage();
    }

private:
    bool isGameStarted_ = false;
};
