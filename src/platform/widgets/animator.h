#pragma once

#include "platform/scene/properties.h"

#include <QQmlListProperty>

/// Named animation states, one `Clip` each, of which one plays at a time.
class Animator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> clips READ Clips FINAL)
    Q_CLASSINFO("DefaultProperty", "clips")

    /// The state played last.
    PUBLISHED(QString, Current, current)

public:
    /// Plays the state from its beginning. A name that no clip has is a fault.
    Q_INVOKABLE void Play(const QString& state);
    Q_INVOKABLE void Stop();

private:
    QQmlListProperty<QObject> Clips() { return {this, &clips_}; }

    QList<QObject*> clips_;
};
