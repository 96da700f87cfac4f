#include "driver/sight.h"

namespace {

bool TakesTaps(const QQuickItem* item)
{
    // A mouse area has an `enabled` of its own, beside that of every item.
    return item->isEnabled() && item->property("enabled").toBool() &&
           item->acceptedMouseButtons().testFlag(Qt::LeftButton) &&
           (item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput") ||
            item->inherits("QQuickFlickable"));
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

void Sight::Collect(QQuickItem* item, QRectF clip, double opacity)
{
    constexpr double FaintestVisible = 0.02;
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    // Not boundingRect: that of a text input covers only its text.
    const QRectF rect = item->mapRectToScene({{}, item->size()}) & clip;
    if (!rect.isEmpty())
        items_.push_back({item, rect, opacity >= FaintestVisible});

    QList<QQuickItem*> children = item->childItems();
    if (!std::ranges::is_sorted(children, {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        Collect(child, item->clip() ? rect : clip, opacity);
}

Json Sight::Describe() const
{
    Json items = Json::array();
    for (const Seen& seen : items_) {
        const QString name = seen.Item->objectName();
        const bool showsText = !name.isEmpty() || seen.Item->inherits("Platform::Label");
        const QString text = showsText ? seen.Item->property("text").toString() : QString();
        if (!seen.IsVisible || (name.isEmpty() && text.isEmpty()))
            continue;
        const QRect rect = seen.Rect.toRect();
        items.push_back({{"name", name},
                         {"text", text},
                         {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}},
                         {"tappable", !name.isEmpty() && TapPoint(seen)}});
    }
    return items;
}

QQuickItem* Sight::Find(const QString& name) const
{
    for (const Seen& seen : items_ | std::views::reverse) {
        if (seen.IsVisible && seen.Item->objectName() == name)
            return seen.Item;
    }
    return nullptr;
}

std::optional<QPointF> Sight::TapPoint(const QString& name) const
{
    const auto seen = std::ranges::find(items_, Find(name), &Seen::Item);
    return seen == items_.end() ? std::nullopt : TapPoint(*seen);
}

std::optional<QPointF> Sight::TapPoint(const Seen& seen) const
{
    // The middle first; a shade behind a panel is reached only near its edge.
    for (const QPointF share : {QPointF(0.5, 0.5), QPointF(0.5, 0.1), QPointF(0.5, 0.9)}) {
        const QPointF point =
            seen.Rect.topLeft() + QPointF(seen.Rect.width() * share.x(), seen.Rect.height() * share.y());
        const QQuickItem* receiver = ReceiverAt(point);
        if (receiver && !receiver->property("blocks").toBool() && BelongsTo(receiver, seen.Item))
            return point;
    }
    return std::nullopt;
}

const QQuickItem* Sight::ReceiverAt(QPointF point) const
{
    for (const Seen& seen : items_ | std::views::reverse) {
        if (seen.Rect.contains(point) && TakesTaps(seen.Item) &&
            seen.Item->contains(seen.Item->mapFromScene(point)))
            return seen.Item;
    }
    return nullptr;
}
