#pragma once

#include "meta/story/game_talk.h"
#include "platform/scene/scene_component.h"

namespace Game::Story {

/// The talks as the menu sees them. It also pays their rewards and sits out their events.
class StoryManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the current level's story is still to be told.
    static bool CheckStory();
    /// Tells it, and blocks the back key until the talk and the task end.
    Task<> CallStory();
    static bool IsTalkFinished();

private:
    void OnStart() override;

    Task<> OnReward(RewardMap rewards);
    Task<> ContinueAfterReward(RewardMap rewards, bool pays);
    Task<> ContinueAfterEvent(StartupType startup);

    Task<> telling_;
};

} // namespace Game::Story
