#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace Game::Utility {

/// Makes copies of one template, and uses again those that were handed back.
class GenerateByObjectPool {
public:
    explicit GenerateByObjectPool(QQmlComponent* stuff, bool active = true) : stuff_(stuff), active_(active) {}

    /// A copy at the origin of `parent`, which owns it; at `index` among its siblings unless that is negative.
    /// Without a parent it goes on the canvas.
    QQuickItem* GenerateUI(QQuickItem* parent, bool active = true, int index = -1);

    template <typename T>
    T* GenerateUI(QQuickItem* parent, bool active = true, int index = -1)
    {
        return &dynamic_cast<T&>(*GenerateUI(parent, active, index));
    }

    /// A copy that is not placed.
    QQuickItem* Get() { return Take(nullptr); }
    void Release(QQuickItem* copy);

private:
    QQuickItem* Take(QQuickItem* parent);

    QPointer<QQmlComponent> stuff_;
    bool active_;
    std::vector<QPointer<QQuickItem>> released_;
};

QQuickItem* GenerateUI(QQmlComponent* stuff, QQuickItem* parent = nullptr, bool active = true, int index = -1);
/// A copy whose centre is at this place on the canvas.
QQuickItem* GenerateUI(QQmlComponent* stuff, QPointF position, QQuickItem* parent);

/// Hands the item to `parent`, then `SetFixedUI`.
void SetParentUI(QQuickItem* item, QQuickItem* parent);
/// Puts the item at its parent's origin, neither turned nor scaled.
void SetFixedUI(QQuickItem* item);

/// A point of the canvas in the coordinates of `area`.
QPointF WorldToUI(const QQuickItem* area, QPointF point);
/// Moves `item`, a child of `area`, to that point.
void WorldToUI(const QQuickItem* area, QPointF point, QQuickItem* item);

} // namespace Game::Utility
