#pragma once

#include "platform/data/json.h"

#include <QQuickWindow>

/// What a player would see of a window, and where a finger would land. Positions are in the window's pixels.
class Sight {
public:
    explicit Sight(const QQuickWindow& window);

    /// Everything visible that has a name or a text.
    Json Describe() const;

    /// The visible item of this name; null when there is none.
    QQuickItem* Find(const QString& name) const;
    /// A point at which a tap reaches the item of this name.
    std::optional<QPointF> TapPoint(const QString& name) const;

private:
    struct Seen {
        QQuickItem* Item;
        QRectF Rect;    ///< What clipping leaves of it.
        bool IsVisible; ///< A transparent item still takes taps.
    };

    void Collect(QQuickItem* item, QRectF clip, double opacity);
    std::optional<QPointF> TapPoint(const Seen& seen) const;
    const QQuickItem* ReceiverAt(QPointF point) const;

    std::vector<Seen> items_; ///< Back to front.
};
