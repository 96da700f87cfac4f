#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// A bar on the level page into which each win flies one thing.
class CollectBar : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

    /// The template of what flies, a `PuzzleCollect`, and the parent of its copies.
    REFERENCE(QQmlComponent, Collectible, collect)
    REFERENCE(QQuickItem, Sky, sky)
    REFERENCE(QQuickItem, Start, start)
    REFERENCE(QQuickItem, Target, target)
    /// Plays on each landing.
    REFERENCE(QQuickItem, Effect, effect)
    /// Plays "LetterBlock_Confirm".
    REFERENCE(Animator, Root, animator)
    PUBLISHED(QString, GetSound, getSound)
    PUBLISHED(QString, CollectSound, collectSound)
    PUBLISHED(QString, CounterSound, counterSound)

    PUBLISHED(QString, Number, number)
    PUBLISHED(double, Bar, bar)

protected:
    /// One flight, which starts turned by these degrees anticlockwise and ends with the landing.
    Task<> Collect(double rotate);
    Task<> FillTo(double target, double perSecond);
};
