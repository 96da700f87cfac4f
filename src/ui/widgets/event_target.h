#pragma once

#include "platform/scene/scene_component.h"

#include <QQmlListProperty>

/// A row of icons that is shown or hidden up to an index.
class EventTarget : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> icons READ Icons FINAL)

public:
    /// Changes the icons from the first to `id`; all of them when there is no such icon.
    Q_INVOKABLE void IconUpdate(int id, bool isShow)
    {
        for (QQuickItem* icon : icons_.mid(0, id < 0 ? -1 : id + 1))
            icon->setVisible(isShow);
    }

private:
    QQmlListProperty<QQuickItem> Icons() { return {this, &icons_}; }

    QList<QQuickItem*> icons_;
};
