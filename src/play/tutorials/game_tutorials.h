#pragma once

#include "play/keyboard/keyboard.h"

#include <QQmlListProperty>

/// A tutorial's panel, and when it is due.
class TutorialRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    /// Its story level; for a tip, the first in which it may show.
    PUBLISHED(int, Level, level)
    /// The wrong rows that it waits for.
    PUBLISHED(int, Wrongs, wrongs)
};

/// Teaches the level screen in story levels: the guided first answer, a lesson in some levels, and three tips for a
/// player who is stuck.
class GameTutorials : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The guided first level, then the lessons.
    Q_PROPERTY(QQmlListProperty<TutorialRow> tutorials READ Tutorials FINAL)

    /// The guided level or a lesson is open.
    PUBLISHED(bool, IsTutorial, isTutorial)
    /// The guided row: its length, and the letters typed so far.
    PUBLISHED(int, Blocks, blocks)
    PUBLISHED(QString, BlockText, blockText)

    REFERENCE(Keyboard, Keys, keyboard)
    REFERENCE(QQuickItem, Hand, hand)
    REFERENCE(QQuickItem, VideoTutorial, videoTutorial)
    REFERENCE(TutorialRow, AskFriendsTutorial, askFriendsTutorial)
    REFERENCE(TutorialRow, RestartLevelTutorial, restartLevelTutorial)

public:
    static inline Slot<GameTutorials> Core;

    static bool IsAnyOpen() { return Core && Core->IsTutorial(); }
    static bool IsVideoTipShowing() { return Core && Core->VideoTutorial()->isVisible(); }

    // Whether the tip has ever been shown.
    static bool IsTutorialRestartLevel();
    static bool IsTutorialAskFriends();
    static bool IsTutorialVideo();
    /// Whether this level's tutorial is done.
    static bool Load(int level);

    Q_INVOKABLE void Close(QQuickItem* panel);
    /// For a tip, which holds nothing up.
    Q_INVOKABLE void NormalClose(QQuickItem* panel);

private:
    void OnCreated() override { Core = this; }
    void OnStart() override { Setup(); }
    QQmlListProperty<TutorialRow> Tutorials() { return {this, &tutorials_}; }

    Task<> Setup();
    void Open(TutorialRow* tutorial);
    void Save() const;
    Task<> SetupFirstTutarial();

    Task<> RestartLevel();
    Task<> AskFriends();
    Task<> VideoAds();

    QList<TutorialRow*> tutorials_;
    int level_ = 0;
};
