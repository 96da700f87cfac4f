#pragma once

#include "platform/scene/scene_component.h"

#include <QQmlListProperty>

namespace Game::GameProcess {

/// Shows its companions only while it is on the canvas itself. They must not hold it.
class ObjectCulling : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> companions READ Companions FINAL)

    /// The item whose size this one takes, with `ExtraSize` added.
    REFERENCE(QQuickItem, RootDelta, rootDelta)
    PUBLISHED(QSizeF, ExtraSize, extraSize, 0, 0)
    /// Distrusts what it sees in the first two seconds, while the layout settles.
    PUBLISHED(bool, PauseStartup, pauseStartup)

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { Apply(true); }

    QQmlListProperty<QQuickItem> Companions() { return {this, &listed_}; }
    Task<> Request(bool shown);
    void Apply(bool shown) const;

    QList<QQuickItem*> listed_;
    std::vector<QPointer<QQuickItem>> companions_;
    Seconds settledAt_{};
    /// Requests to show less requests to hide, before `settledAt_`.
    int isChange_ = 0;
    bool isInView_ = false;
};

} // namespace Game::GameProcess
