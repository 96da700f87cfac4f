/*
 * Takes a snapshot of the window's item tree as a flat list from back to front, and answers
 * questions from that list. Names are looked up for the frontmost visible match, and a tap is
 * tested by walking the list from the front to find what would receive it. The list holds plain
 * pointers to items, so a `Sight` is to be used before the next frame can delete them.
 */
#include "driver/sight.h"

#include "platform/widgets/label.h"
#include "ui/panels/panel_fades.h"

namespace {

// `isEnabled` also covers disabled ancestors, while the property is the one a mouse area declares
// for itself; both must hold. Items of other kinds are passed over even if they accept the left
// button.
bool TakesTaps(const QQuickItem* item)
{
    // A mouse area has an `enabled` of its own, beside that of every item.
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && item->isEnabled() &&
           item->property("enabled").toBool() &&
           (item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput") ||
            item->inherits("QQuickFlickable"));
}

bool IsLabel(const QQuickItem* item)
{
    return qobject_cast<const Platform::Label*>(item) != nullptr;
}

/// A named group is not a control just because there is a named control inside it.
bool BelongsTo(const QQuickItem* receiver, const QQuickItem* control)
{
    while (receiver && receiver != control && receiver->objectName().isEmpty())
        receiver = receiver->parentItem();
    return receiver == control;
}

} // namespace

Sight::Sight(const QQuickWindow& window)
{
    Collect(window.contentItem(), QRectF({}, window.size()), 1);
}

QRectF Sight::Seen::Rect() const
{
    // Not boundingRect: that of a text input covers only its text.
    return Item->mapRectToScene({{}, Item->size()}) & Clip;
}

void Sight::Collect(QQuickItem* item, QRectF clip, double opacity)
{
    constexpr double FaintestVisible = 0.02;
    // Opacity multiplies down the tree: an item of 0.1 inside one of 0.1 comes to 0.01 and counts
    // as invisible. It is still collected, as it can catch a tap.
    opacity *= item->opacity();
    const Seen seen{item, item->objectName(), clip, opacity >= FaintestVisible};
    if (!seen.Name.isEmpty() || item->acceptedMouseButtons() || IsLabel(item))
        items_.push_back(seen);
    // Narrows the area for the children only, and `Rect` already includes the outer clip, so
    // nested clips intersect.
    if (item->clip())
        clip = seen.Rect();

    QList<QQuickItem*> children = item->childItems();
    const auto isBehind = [](const QQuickItem* one, const QQuickItem* other) { return one->z() < other->z(); };
    // Items of equal `z` must keep their order, in which the later one lies in front; hence the
    // stable sort.
    if (!std::is_sorted(children.cbegin(), children.cend(), isBehind))
        std::stable_sort(children.begin(), children.end(), isBehind);
    for (QQuickItem* child : std::as_const(children)) {
        // A hidden child is left out with all that is inside it, unlike a transparent one.
        if (child->isVisible())
            Collect(child, clip, opacity);
    }
}

Json Sight::Describe() const
{
    Json items = Json::array();
    for (const Seen& seen : items_) {
        const bool isNamed = !seen.Name.isEmpty();
        // Text is read from named items and labels alone. An unnamed item is listed only for its
        // text, and is reported as not tappable, since no command could name it.
        const QString text = isNamed || IsLabel(seen.Item) ? seen.Item->property("text").toString() : QString();
        if (!seen.IsVisible || (!isNamed && text.isEmpty()) || seen.Rect().isEmpty())
            continue;
        const QRect rect = seen.Rect().toRect();
        items.push_back({{"name", seen.Name},
                         {"text", text},
                         {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}},
                         {"tappable", isNamed && TapPoint(seen)}});
    }
    return items;
}

QQuickItem* Sight::Find(const QString& name) const
{
    const Seen* seen = Frontmost(name);
    return seen ? seen->Item : nullptr;
}

std::optional<QPointF> Sight::TapPoint(const QString& name) const
{
    const Seen* seen = Frontmost(name);
    return seen ? TapPoint(*seen) : std::nullopt;
}

const Sight::Seen* Sight::Frontmost(const QString& name) const
{
    const Seen* found = nullptr;
    for (const Seen& seen : items_) {
        // The last match wins, as the list runs from back to front. An item clipped away entirely,
        // such as a row scrolled out of a list, is not found.
        if (seen.IsVisible && seen.Name == name && !seen.Rect().isEmpty())
            found = &seen;
    }
    return found;
}

std::optional<QPointF> Sight::TapPoint(const Seen& seen) const
{
    const QRectF rect = seen.Rect();
    // The middle first; a shade behind a panel is reached only near its edge.
    for (const QPointF share : {QPointF(0.5, 0.5), QPointF(0.5, 0.1), QPointF(0.5, 0.9)}) {
        // For an item of 200 by 100 at (40, 300) the points tried are (140, 350), (140, 310) and
        // (140, 390).
        const QPointF point = rect.topLeft() + QPointF(rect.width() * share.x(), rect.height() * share.y());
        const QQuickItem* receiver = ReceiverAt(point);
        // A point fails when nothing receives it, when the receiver only blocks or its panel is
        // still fading, or when the tap would land on another control. An unnamed receiver inside
        // the wanted item counts as part of it.
        if (receiver && !receiver->property("blocks").toBool() && !PanelFades::IsUnsettled(receiver) &&
            BelongsTo(receiver, seen.Item))
            return point;
    }
    return std::nullopt;
}

const QQuickItem* Sight::ReceiverAt(QPointF point) const
{
    // The first match from the front takes the tap. Visibility is deliberately not asked for,
    // because a transparent item in front still catches it.
    for (const Seen& seen : items_ | std::views::reverse) {
        if (seen.Item->acceptedMouseButtons() && seen.Rect().contains(point) && TakesTaps(seen.Item) &&
            seen.Item->contains(seen.Item->mapFromScene(point)))
            return seen.Item;
    }
    return nullptr;
}
