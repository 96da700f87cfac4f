#pragma once

#include "platform/scene/optional_reference.h"
#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"
#include "ui/tweens/effect_settings.h"

#include <QQmlComponent>
#include <QQueue>

namespace Game::Effects {

/// How many coins of a call have arrived, and whether that is all of them.
using CoinsAnimationDelegate = std::function<void(int value, bool completed)>;

/// Flies pictures of coins from a fixed pool to a target, and counts them. It credits nothing.
class CoinsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Target, target)
    REFERENCE(QQmlComponent, AnimatedObjectTemplate, animatedObjectTemplate)
    /// The delay, ease and spread of each flight.
    REFERENCE(Game::Events::EffectSettings, Effect, effect)
    // Both are optional, and restart with each arrival.
    OPTIONAL_REFERENCE(QQuickItem, TargetCollectedEffect, targetCollectedEffect)
    OPTIONAL_REFERENCE(Animator, TargetAnimator, targetAnimator)

    PUBLISHED(int, MaxObject, maxObject)
    // In seconds.
    PUBLISHED(double, DelayDisplay, delayDisplay)
    PUBLISHED(double, MinAnimDuration, minAnimDuration)
    PUBLISHED(double, MaxAnimDuration, maxAnimDuration)

    /// Each arrival adds 1 to `ValueChanged`.
    PUBLISHED(bool, CountValue, countValue)
    PUBLISHED(int, ValueChanged, value)

public:
    CoinsAnimationDelegate Callback;

    /// A coin whose turn finds the pool empty is skipped.
    Q_INVOKABLE Task<> Animate(QPointF position, double scale, int amount);
    void AddValues(QPointF position, double scale, int amount, CoinsAnimationDelegate callback);
    void TargetUpdate(QQuickItem* target);

private:
    void OnCreated() override;
    void PrepareObjects();
    Task<> Fly(QQuickItem* coin, QPointF position, std::shared_ptr<int> arrivals, int amount);

    QQueue<QQuickItem*> stuffQueue_;
    QPointF targetPosition_;
};

} // namespace Game::Effects
