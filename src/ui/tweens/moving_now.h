#pragma once

#include "ui/tweens/motion.h"

#include <QColor>
#include <QVector3D>

namespace Game::Effects {

/// Called after every step with false, and once more with the end value and true.
template <typename Value>
using ValueDelegate = std::function<void(Value value, bool isComplete)>;

using NumberDelegate = ValueDelegate<int>;
using LongDelegate = ValueDelegate<qint64>;
using FloatDelegate = ValueDelegate<double>;
using Vector2Delegate = ValueDelegate<QPointF>;
using Vector3Delegate = ValueDelegate<QVector3D>;
using ColorDelegate = ValueDelegate<QColor>;
using StringDelegate = ValueDelegate<QString>;
using ObjectDelegate = ValueDelegate<QQuickItem*>;
using MoveAnimationDelegate = std::function<void(QQuickItem*)>;

/// How something moves. Each operation takes a copy of the settings, and ends early when its first argument dies.
struct MovingNow {
    Seconds Duration = 0.5s;
    Seconds DelayDuration{};
    /// A wait before anything starts, in the operations that say so.
    Seconds PauseDuration{};
    double Amplitude = 1;
    double Period = 0;
    /// How many times faster each axis of an object's move arrives; any factor above 0 moves the axes apart.
    QPointF Curve;
    /// Keys of (time, value) in order of time. Two or more replace the ease, except in an object's move.
    std::vector<QPointF> AdvanceCurve;
    Ease EaseType = Ease::Unset;
    QPointF Spread;
    QPointF EndSpread;

    /// Zeroes everything, `Duration` and `Amplitude` too.
    void Reset();

    Task<> ChangeValue(QObject* owner, int start, int end, NumberDelegate callback) const;
    Task<> ChangeValue(QObject* owner, qint64 start, qint64 end, LongDelegate callback) const;
    Task<> ChangeValue(QObject* owner, double start, double end, FloatDelegate callback) const;
    Task<> ChangeValue(QObject* owner, QPointF start, QPointF end, Vector2Delegate callback) const;
    Task<> ChangeValue(QObject* owner, QColor start, QColor end, ColorDelegate callback) const;
    /// Writes the end text over the start text, letter by letter.
    Task<> ChangeValue(QObject* owner, QString start, QString end, StringDelegate callback) const;
    /// With the pause and both spreads.
    Task<> ChangeValue(QObject* owner, QVector3D start, QVector3D end, Vector3Delegate callback) const;
    /// Moves `start` onto `end`, following it as it moves.
    Task<> ChangeValue(QQuickItem* start, QQuickItem* end, ObjectDelegate callback = {}) const;
    /// There and back, twenty legs in all.
    Task<> ChangeValueLoop(QObject* owner, QVector3D start, QVector3D end, Vector3Delegate callback) const;

    /// Shows the item at `position` on the canvas, pauses, then moves it to `target` in its parent's space.
    Task<> MovingAnObject(QQuickItem* item, QPointF position, QPointF target, double scale,
                          MoveAnimationDelegate callback = {}) const;
    /// The same, with `target` on the canvas.
    Task<> MovingAnObjectNoLocal(QQuickItem* item, QPointF position, QPointF target, double scale,
                                 MoveAnimationDelegate callback = {}) const;
    /// As MovingAnObject without the pause and the end spread; `collectedEffect`, if any, restarts on arrival.
    Task<> ObjectAnimation(QQuickItem* item, QPointF position, QPointF target, double scale,
                           QQuickItem* collectedEffect, MoveAnimationDelegate callback = {}) const;
    Task<> MagicWand(QQuickItem* item, QPointF target, double scale, QQuickItem* collectedEffect,
                     MoveAnimationDelegate callback = {}) const;
    /// With the pause.
    Task<> ObjectScale(QQuickItem* item, double scale, ObjectDelegate callback = {}) const;

    Timing ObjectTiming() const;
    Timing ValueTiming() const;
};

} // namespace Game::Effects
