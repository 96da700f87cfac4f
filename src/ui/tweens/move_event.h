#pragma once

#include "platform/scene/optional_reference.h"
#include "platform/scene/scene_component.h"
#include "ui/tweens/effect_settings.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace Game::Events {

/// One step of a flight, with the tween numbers that it inherits.
class MovementSettings : public Game::Events::EffectSettings {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Name, name)
    PUBLISHED(bool, LogPrint, logPrint)
    REFERENCE(QQuickItem, Target, target)
    PUBLISHED(QPointF, AddTarget, addTarget)
    /// Aims at the target's place on the canvas; otherwise the copies and the target must share a parent.
    PUBLISHED(bool, NoLocal, noLocal)
    /// Ends at `Scale`, not at the target's scale.
    PUBLISHED(bool, CustomScale, customScale)
    PUBLISHED(double, Scale, scale, 1)
    PUBLISHED(bool, HideAfterCallback, hideAfterCallback)
    PUBLISHED(bool, DestroyTheObjectAfterCompletion, destroyTheObjectAfterCompletion)

public:
    /// Ends at once without a target or an item, and early when the item dies on the way.
    Task<> Move(QPointer<QQuickItem> item);

signals:
    void callback();

private:
    void Arrive(QQuickItem* item);
};

/// A designed flight: copies of a template start from this item's centre, one after another, and each goes through
/// the same steps. The last step should destroy its copy.
class MoveEvent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Game::Events::MovementSettings> movemnets READ Movemnets FINAL)

    PUBLISHED(bool, StartAfterTurningOn, startAfterTurningOn)
    PUBLISHED(int, Number, number)
    REFERENCE(QQmlComponent, MainObject, mainObject)
    /// Seconds between two copies.
    PUBLISHED(double, DelaySpawn, delaySpawn)
    /// Holds the copies; this item's parent when there is none.
    OPTIONAL_REFERENCE(QQuickItem, SelectingAParent, selectingAParent)

public:
    Q_INVOKABLE Task<> Call();

signals:
    void beginCallback();
    /// One copy has taken its last step.
    void callback();
    void completeCallback();

private:
    void OnEnable() override;

    QQmlListProperty<MovementSettings> Movemnets() { return {this, &steps_}; }
    Task<> Playing(int id, QPointer<QQuickItem> copy, QList<MovementSettings*> steps);

    QList<MovementSettings*> steps_;
};

} // namespace Game::Events
