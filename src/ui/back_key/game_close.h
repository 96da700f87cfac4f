#pragma once

#include "platform/scene/scene_component.h"

#include <QQmlListProperty>

namespace Game::GameApp {

/// A group of items that `GameClose` watches.
class ObjectList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> list READ List FINAL)

    PUBLISHED(QString, Name, name)
    PUBLISHED(int, DelayMilliseconds, delay)

public:
    QList<QQuickItem*> Items;

signals:
    void callback();

private:
    QQmlListProperty<QQuickItem> List() { return {this, &Items}; }
};

/// Each time it is shown, takes its groups in turn and tells when all the items of one have been hidden.
class GameClose : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Game::GameApp::ObjectList> objects READ Objects FINAL)

private:
    QQmlListProperty<ObjectList> Objects() { return {this, &groups_}; }
    void OnEnable() override { watch_ = Watch(); }
    void OnDisable() override { watch_.Cancel(); }
    Task<> Watch();

    QList<ObjectList*> groups_;
    Task<> watch_;
};

} // namespace Game::GameApp
