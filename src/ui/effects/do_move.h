#pragma once

#include "platform/time/wait.h"

#include <QPointer>
#include <QQuickItem>

struct MoveCall {
    QPointer<QQuickItem> From;
    QPointer<QQuickItem> To;
};

/// What a coin flight hands back; the last three are the caller's own.
struct DOCall {
    QPointer<QQuickItem> From;
    QPointer<QQuickItem> To;
    qint64 Score = 0;
    int Length = 0;
    bool Remove = false;
};

/// Flights of one item onto another item or a point of the canvas. `speed` is how long the move takes. The target's
/// place is read once, after the delay; a target that is gone by then leaves the item where it is.
///
/// A flight belongs to the item that flies. A later flight of the same item cancels it, and so whoever awaits it.
namespace DOMove {

using Target = QPointer<QQuickItem>;

// In these four, `scale` is both the end scale and the seconds that the scaling takes.

/// Straight. It ends with the scaling, even while the move goes on.
Task<MoveCall> Normal(QQuickItem* from, Target to, Seconds delay, Seconds speed, double scale);
/// Curved, reaching its height first. It ends with the scaling.
Task<MoveCall> Special(QQuickItem* from, Target to, Seconds delay, Seconds speed, double scale);
/// Curved, sideways first, turning to the target's angle. It ends with the move.
Task<MoveCall> Special2(QQuickItem* from, Target to, Seconds delay, Seconds speed, double scale);
/// Curved to `toA`, then after a short rest straight to `toB`. It ends with the scaling of that second leg.
Task<MoveCall> SpecialLine(QQuickItem* from, QPointF toA, Target toB, Seconds delay, Seconds speed, double scale);

// In the rest, the scaling takes as long as the move.

/// To a point in the parent's space.
Task<> AddMovementLocal(QQuickItem* from, QPointF to, Seconds delay, Seconds speed);
/// Starts at once; its height takes `speed` times `scale`.
Task<DOCall> AddMovement(QQuickItem* from, Target to, Seconds speed, double scale, int score);
/// Dips below the straight line.
Task<DOCall> AddMovementCoins(QQuickItem* from, Target to, Seconds speed, double scale, Seconds delay, qint64 score,
                              int coinsLength, bool remove);
Task<DOCall> AddMovement(QQuickItem* from, Target to, Seconds speed, double scale, Seconds delay, qint64 score,
                         int coinsLength, bool remove);
Task<DOCall> AddMovement(QQuickItem* from, QPointF to, Seconds speed, double scale, Seconds delay, qint64 score,
                         int coinsLength, bool successScore);

// Two legs with a second's rest between them. A null `stepB` leaves the second out.
Task<> AddMovement(QQuickItem* from, Target stepA, Target stepB, Seconds speed, double scale, Seconds delay,
                   bool fixedMove);
Task<> AddMovementFixed(QQuickItem* from, QPointF stepA, QPointF stepB, Seconds speed, double scale);
Task<> AddMovement(QQuickItem* from, QPointF stepA, QPointF stepB, Seconds speed, double scale);

/// Lands `offset` from the target, and hides the item `deactiveTime` after the flight has ended.
Task<> AddMovementV2(QQuickItem* from, Target to, Seconds speed, double scale, Seconds waitTime,
                     Seconds deactiveTime, QPointF offset);

} // namespace DOMove
