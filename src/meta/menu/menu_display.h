#pragma once

#include "meta/story/story_manager.h"

#include <QQmlListProperty>
#include <QQuickItem>

/// A panel that greets the player once. It hides itself when it is closed.
class DisplayTutorials : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// For an invitation, the stored key that marks it as shown.
    PUBLISHED(QString, Name, name)
    REFERENCE(QQuickItem, Main, main)
    /// A tutorial shows at exactly this level, an invitation from this level on.
    PUBLISHED(int, Level, level)
};

/// The thresholds and lists of the menu's start-up sequence.
class MenuDisplay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<DisplayTutorials> tutorials READ TutorialsProperty FINAL)
    Q_PROPERTY(QQmlListProperty<DisplayTutorials> invite READ InviteProperty FINAL)

    REFERENCE(Game::Story::StoryManager, GameStory, gameStory)
    PUBLISHED(int, DailyBonusLevel, dailyBonusLevel)
    PUBLISHED(int, SpinnerLevel, spinnerLevel)

public:
    /// In rising level order.
    QList<DisplayTutorials*> Tutorials;
    QList<DisplayTutorials*> Invite;

private:
    QQmlListProperty<DisplayTutorials> TutorialsProperty() { return {this, &Tutorials}; }
    QQmlListProperty<DisplayTutorials> InviteProperty() { return {this, &Invite}; }
};
