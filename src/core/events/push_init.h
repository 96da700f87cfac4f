#pragma once

#include "platform/scene/scene_component.h"

/// Listens for push messages and follows the link that one may carry.
class PushInit : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A message carried the key "game_reward".
    static inline bool OpenByReward = false;

    using SceneComponent::SceneComponent;

    static Task<> Subscribe(QString topic);
    static Task<> Unsubscribe(QString topic);

protected:
    void OnStart() override { Listen(); }

private:
    Task<> Listen();
};
