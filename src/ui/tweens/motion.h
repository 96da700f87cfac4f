#pragma once

#include "platform/time/tween.h"

#include <QQuickItem>

/// The design units in one unit of distance of an effect: a tenth of the shortest canvas.
constexpr double WorldUnit = 256;

/// The pieces of which flights and effects are made.
namespace Motion {

/// Whether a point is on the canvas or in the space of the moved item's parent.
enum class Space { Canvas, Local };

QPointF PlaceOf(const QQuickItem* item, Space space);

Task<> Move(QQuickItem* item, Space space, QPointF to, Timing timing);
/// Moves each axis by its own timing, which bends the path. It ends with the vertical move.
Task<> MoveAxes(QQuickItem* item, Space space, QPointF to, Timing x, Timing y);

/// Anywhere within `spread` of zero on each axis.
QPointF RandomOffset(QPointF spread);

// Shakes that fade out. They add to whatever else moves the item, so start them after those tweens.
Task<> ShakePosition(QQuickItem* item, Seconds duration, double strength);
void ShakeAll(QQuickItem* item, Seconds duration, double strength);

/// The trembling flight of a wand to a point in its parent's space. It ends with its main move, which `delay` holds
/// back.
Task<> WandFlight(QQuickItem* item, QPointF to, Seconds duration, Seconds delay, double strength);
/// Brings a wand to rest on that point.
void SettleWand(QQuickItem* item, QPointF to, Seconds duration);

/// Waits whole milliseconds of real time, and not at all for less than one.
Platform::FrameWait Pause(Seconds length);

} // namespace Motion
