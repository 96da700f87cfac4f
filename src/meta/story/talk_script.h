#pragma once

#include "meta/story/game_talk.h"
#include "platform/scene/scene_component.h"

namespace Game::Story {

/// Shows one line of a talk, and offers its buttons once the player has had time to read.
class TalkScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Text, text)
    PUBLISHED(QString, Object, object)
    PUBLISHED(QString, Speaker, speaker)
    PUBLISHED(QString, Pose, pose)
    PUBLISHED(bool, SpeaksAtRight, speaksAtRight)
    PUBLISHED(QString, ContinueText, continueText)
    PUBLISHED(bool, ContinueButton, continueButton)
    PUBLISHED(bool, SkipButton, skipButton)

public:
    void SetStory(QString text, const QString& icon);
    void Set(CharaterType type, const QString& pose, const QString& button, bool canSkip);

    Q_INVOKABLE void Call() { emit CallbackButton(false); }
    Q_INVOKABLE void Skip() { emit CallbackButton(true); }

signals:
    void CallbackButton(bool skip);

private:
    Task<> OfferButtons(bool canContinue, bool canSkip);

    Task<> offering_;
};

} // namespace Game::Story
