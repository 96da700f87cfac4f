/*
 * Moves and shakes items by tweens that read the item's present place or value at each step.
 * MoveAlong writes the axes it was given and keeps the others as found, so two of them can share
 * an item; Shake adds its offset to whatever the moves have left. WandFlight layers both and so
 * starts its shakes last.
 */
#include "ui/tweens/motion.h"

#include "platform/device/random.h"
#include "platform/scene/items.h"

#include <numbers>

namespace Motion {
namespace {

constexpr double ShakesPerSecond = 10;
constexpr double WandSideFactor = 1.5;

QPointF HalfSizeOf(const QQuickItem* item)
{
    return QPointF(item->width(), item->height()) / 2;
}

// An item's position is its top left corner, but points here are centres: a 40 by 20 item centred
// on (100, 100) in its parent gets position (80, 90).
void Place(QQuickItem* item, Space space, QPointF centre)
{
    if (space == Space::Canvas)
        SetCentre(item, centre);
    else
        item->setPosition(centre - HalfSizeOf(item));
}

Task<> MoveAlong(QQuickItem* item, Space space, Qt::Orientations axes, QPointF to, Timing timing)
{
    return Tween(item, std::move(timing), [=, from = std::optional<QPointF>()](double share) mutable {
        const QPointF now = PlaceOf(item, space);
        // Taken at the first step, not at the call, so the move starts from where the item is by
        // then.
        if (!from)
            from = now;
        const QPointF next = *from + (to - *from) * share;
        Place(item, space, {(axes & Qt::Horizontal ? next : now).x(), (axes & Qt::Vertical ? next : now).y()});
    });
}

/// Offsets that swing from side to side, each within a right angle of the opposite of the last, down to zero.
std::vector<QPointF> ShakePath(Seconds duration)
{
    using std::numbers::pi;
    // At least two, so that there is one swing between the zeros at both ends. For 0.5 s this
    // gives 5: offsets of length 1, 0.8, 0.6 and 0.4 between the zeros, so six points and five
    // legs.
    const int swings = std::max(2, static_cast<int>(ShakesPerSecond * duration.count()));
    std::vector<QPointF> path{{}};
    double angle = Platform::Random::Between(0, 2 * pi);
    for (int swing = 0; swing < swings - 1; ++swing) {
        path.push_back(QPointF(std::cos(angle), std::sin(angle)) * (1 - static_cast<double>(swing) / swings));
        angle += pi + Platform::Random::Between(-pi / 2, pi / 2);
    }
    path.emplace_back();
    return path;
}

/// `offsetOf` turns a point of the path into an offset of the shaken property.
template <typename Value, typename OffsetOf>
Task<> Shake(QQuickItem* item, Seconds duration, Value (QQuickItem::*get)() const,
             std::function<void(QQuickItem*, std::type_identity_t<Value>)> set, OffsetOf offsetOf)
{
    auto step = [=, path = ShakePath(duration), rest = Value(),
                 shaken = std::optional<Value>()](double share) mutable {
        // A value that is not the one left here last frame comes from another tween.
        if (const Value now = (item->*get)(); now != shaken)
            rest = now;
        const double place = share * static_cast<double>(path.size() - 1);
        // At share 0.5 on six points, place is 2.5, halfway from point 2 to point 3. At share 1
        // place is 5, and the cap keeps leg at 4, whose far end is the last point, zero.
        const auto leg = std::min(static_cast<size_t>(place), path.size() - 2);
        set(item, rest + offsetOf(path[leg] + (path[leg + 1] - path[leg]) * (place - static_cast<double>(leg))));
        // Read back from the item, so the next step compares with what the setter really stored.
        shaken = (item->*get)();
    };
    return Tween(item, {duration, CurveOf(Ease::Linear)}, std::move(step));
}

} // namespace

QPointF PlaceOf(const QQuickItem* item, Space space)
{
    return space == Space::Canvas ? CentreOf(item) : item->position() + HalfSizeOf(item);
}

Task<> Move(QQuickItem* item, Space space, QPointF to, Timing timing)
{
    return MoveAlong(item, space, Qt::Horizontal | Qt::Vertical, to, std::move(timing));
}

Task<> MoveAxes(QQuickItem* item, Space space, QPointF to, Timing x, Timing y)
{
    // This task is not awaited: when x is longer than y, the sideways part still runs after the
    // returned task has ended.
    MoveAlong(item, space, Qt::Horizontal, to, std::move(x));
    return MoveAlong(item, space, Qt::Vertical, to, std::move(y));
}

QPointF RandomOffset(QPointF spread)
{
    // The absolute value lets a negative range mean the same as a positive one.
    const auto within = [](double range) { return Platform::Random::Between(-std::abs(range), std::abs(range)); };
    return {within(spread.x()), within(spread.y())};
}

Task<> ShakePosition(QQuickItem* item, Seconds duration, double strength)
{
    return Shake(item, duration, &QQuickItem::position, &QQuickItem::setPosition,
                 [strength](QPointF swing) { return swing * strength * WorldUnit; });
}

void ShakeAll(QQuickItem* item, Seconds duration, double strength)
{
    const auto sideways = [strength](QPointF swing) { return swing.x() * strength; };
    ShakePosition(item, duration, strength);
    Shake(item, duration, &QQuickItem::rotation, &QQuickItem::setRotation, sideways);
    Shake(item, duration, &QQuickItem::scale, &QQuickItem::setScale, sideways);
}

Task<> WandFlight(QQuickItem* item, QPointF to, Seconds duration, Seconds delay, double strength)
{
    item->setVisible(true);
    const Task<> main = Move(item, Space::Local, to, {.Duration = duration, .StartDelay = delay});
    SettleWand(item, to, duration);
    ShakeAll(item, duration, strength);
    return main;
}

void SettleWand(QQuickItem* item, QPointF to, Seconds duration)
{
    MoveAxes(item, Space::Local, to, {duration / WandSideFactor}, {duration});
}

Platform::FrameWait Pause(Seconds length)
{
    // In single precision, where 0.7 s makes 700 ms and not 699.
    const std::chrono::milliseconds whole(static_cast<int>(static_cast<float>(length.count()) * 1000));
    return whole > 0ms ? Delay(whole) : WaitUntil([] { return true; });
}

} // namespace Motion
