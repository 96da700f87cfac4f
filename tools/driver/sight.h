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
        QString Name;
        QRectF Clip;
        bool IsVisible; ///< A transparent item still takes taps.

        /// What clipping leaves of it.
        QRectF Rect() const;
    };

    void Collect(QQuickItem* item, QRectF clip, double opacity);
    const Seen* Frontmost(const QString& name) const;
    std::optional<QPointF> TapPoint(const Seen& seen) const;
    const QQuickItem* ReceiverAt(QPointF point) const;

    std::vector<Seen> items_; ///< Those with a name, a text or a use for taps, back to front.
};
