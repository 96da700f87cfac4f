#pragma once

#include "platform/scene/scene_component.h"

#include <QQmlListProperty>

namespace Game::Events {

/// Fires once, a delay after each time that it is shown. The object that it hides or destroys is its parent.
class TimeEvent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(double, MillisecondsDelay, millisecondsDelay)
    /// Real time rather than game time.
    PUBLISHED(bool, UseOfSystemTime, useOfSystemTime)
    PUBLISHED(bool, HideAfterCompletion, hideAfterCompletion)
    PUBLISHED(bool, DestroyObjectAfterCompletion, destroyObjectAfterCompletion)
    PUBLISHED(bool, DestroyComponentAfterCompletion, destroyComponentAfterCompletion)

public:
    using SceneComponent::SceneComponent;

signals:
    void events();

private:
    void OnEnable() override;
    void OnFrame() override;

    std::optional<Seconds> armedAt_;
};

/// One delay of a `TimeEventMultiplex`.
class Multiplex : public QObject {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Name, name)
    PUBLISHED(double, MillisecondsDelay, millisecondsDelay)
    PUBLISHED(bool, UseOfSystemTime, useOfSystemTime)
    PUBLISHED(bool, HideAfterCompletion, hideAfterCompletion)
    PUBLISHED(bool, DestroyObjectAfterCompletion, destroyObjectAfterCompletion)

public:
    using QObject::QObject;

    void Arm();
    /// True when it fired now. `main` is the object that it hides or destroys.
    bool FireIfDue(QQuickItem* main);

signals:
    void events();

private:
    std::optional<Seconds> armedAt_;
};

/// Several delays, one after another or all at once, from each time that it is shown.
class TimeEventMultiplex : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Game::Events::Multiplex> multiplexEvent READ MultiplexEvent FINAL)
    Q_CLASSINFO("DefaultProperty", "multiplexEvent")

    PUBLISHED(bool, ExecuteStepByStep, executeStepByStep, true)
    PUBLISHED(bool, IsCompleted, isCompleted)

public:
    using SceneComponent::SceneComponent;

private:
    void OnEnable() override;
    void OnFrame() override;
    void BeginStep(int id);

    QQmlListProperty<Multiplex> MultiplexEvent() { return {this, &entries_}; }

    QList<Multiplex*> entries_;
    int id_ = 0;
};

} // namespace Game::Events
