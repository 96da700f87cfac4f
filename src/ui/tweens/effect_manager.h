#pragma once

#include "platform/scene/scene_component.h"
#include "ui/tweens/effect_settings.h"

namespace Game::Effects {

/// Moves and shakes single items by settings that the scene holds. Targets are in the space of the item's parent.
class EffectManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// The duration, delay, ease and spread of every move.
    REFERENCE(Game::Events::EffectSettings, Effect, effect)
    /// How many times faster the sideways move is, which below 1 slows it. 0 moves straight.
    PUBLISHED(double, Curve, curve)

public:
    /// Of the latest move, also when an earlier one arrives.
    MoveAnimationDelegate Callback;

    Task<> MovingAnObject(QQuickItem* item, QPointF position, QPointF target, double scale,
                          QPointer<QQuickItem> collectedEffect, MoveAnimationDelegate callback);
    /// Flies like a wand, then shrinks.
    Q_INVOKABLE Task<> MovingAnObject2(QQuickItem* item, QPointF target);
    Q_INVOKABLE Task<> ShakeObject(QQuickItem* item, double seconds, double strength);
};

} // namespace Game::Effects
