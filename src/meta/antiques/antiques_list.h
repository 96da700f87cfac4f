#pragma once

#include "platform/scene/scene_component.h"

/// One chapter's row in the list of antiques.
class AntiquesList : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, Id, chapter)
    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, Icon, icon)
    PUBLISHED(QString, Level, level)
    PUBLISHED(bool, Locked, locked)
    PUBLISHED(QString, StorySeason, storySeason)

public:
    /// A negative `unlockLevel` for an antique that has been found.
    void Set(int id, const QString& title, const QString& icon, int unlockLevel);
    void Soon(const QString& title) { SetTitle(title); }
    void SetEffect() { emit effect(); }
    Q_INVOKABLE void Read() const;

signals:
    void effect();
};
