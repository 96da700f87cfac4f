#pragma once

#include "platform/scene/scene_component.h"

/// The reader of an antique's tale. The level music is silent while it shows.
class StoryMode : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, StoryIcon, storyIcon)
    PUBLISHED(QString, StoryText, storyText)
    PUBLISHED(QString, Season, season)
    /// The player's answer: 1, -1 or 0 for none, and in words.
    PUBLISHED(int, Rating, rating)
    PUBLISHED(QString, LikeStore, likeStore)
    /// A later tale is unlocked; otherwise `RemainingLevel` tells when one will be.
    PUBLISHED(bool, NextStory, nextStory)
    PUBLISHED(QString, RemainingLevel, remainingLevel)

public:
    static bool IsRated(int chapter);

    void OnReadStory(int id);
    Q_INVOKABLE void OnLike(bool like);
    Q_INVOKABLE void ShareStory();
    Q_INVOKABLE Task<> NextScory();
    Q_INVOKABLE void CloseStore();

signals:
    void rated(int chapter);

private:
    void OnEnable() override;
    void OnDisable() override;

    void LikeResult(bool like);
    /// Sends the event, and then the same with the chapter's number.
    void SendEvents(const QString& name, const QString& separator = "_Id_") const;

    int openId_ = 0;
    QString storyTitle_;
    bool isTurning_ = false;
};
