#pragma once

#include "platform/time/ease.h"
#include "platform/time/wait.h"

#include <QPointF>

class QQuickItem;

struct Timing {
    Seconds Duration{};
    EaseCurve Curve = CurveOf(Ease::Unset);
    Seconds StartDelay{};
};

/// Calls `apply` with the share of the way covered, once a frame of game time from the next frame on. The tween
/// ends early, like any cancelled task, when `target` dies or its tweens are killed.
Task<> Tween(QObject* target, Timing timing, std::function<void(double)> apply);
void KillTweens(QObject* target);

// Each of these starts from the value that the item has when the start delay is over. Positions are those of the
// item's centre on the canvas.
Task<> MoveTo(QQuickItem* item, QPointF centre, Timing timing);
Task<> MoveXTo(QQuickItem* item, double x, Timing timing);
Task<> MoveYTo(QQuickItem* item, double y, Timing timing);
Task<> ScaleTo(QQuickItem* item, double scale, Timing timing);
Task<> RotateTo(QQuickItem* item, double degreesClockwise, Timing timing);
Task<> FadeTo(QQuickItem* item, double opacity, Timing timing);
