#pragma once

#include "meta/story/story_registry.h"
#include "meta/story/talk_script.h"

namespace Game::Story {

/// Tells the story that is due at a level, line by line. Its progress is stored, so that a talk that was broken off
/// goes on where it was and repeats no reward.
class TalkManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, TalkRoot, talkRoot)
    REFERENCE(Game::Story::TalkScript, Talk, talk)

public:
    static inline Slot<TalkManager> Instance;

    StoryRegistry Registry;
    // Whoever takes over a line's reward or event calls `TalkStart` when done with it.
    std::function<void(const RewardMap& reward, int level)> RewardCallback;
    std::function<void(StartupType)> EventsCallback;

    /// Whether a story is due at this level.
    bool Check(int level);
    /// Starts the level's story. False when it has none.
    bool Open(int level);
    /// Stays false at a level without a story.
    bool IsTalkFinished() const { return isTalkFinished_; }

    /// Goes on to the next line, or ends the talk.
    void TalkStart();
    Q_INVOKABLE void SetContinue() { TalkStart(); }

signals:
    void sceneEvent(const QString& action);

private:
    void OnCreated() override;

    int GetTalkStep() const;
    void SetTalkStep(int step) const;
    bool FinishTalk() const;

    Task<> Setup();
    void SetStory(const Talks& line);
    void CallButton(bool skip);
    void Fire(const std::vector<SceneEvent>& events, int number);

    std::optional<Story> currentStory_;
    std::optional<GameTalk> storyTalk_;
    int talkId_ = -1;
    bool isTalkFinished_ = false;
};

} // namespace Game::Story
