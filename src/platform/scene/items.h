#pragma once

#include <QQmlComponent>
#include <QQuickItem>

// Positions on the canvas are in design units from its top left corner, with y growing downwards.

QPointF CentreOf(const QQuickItem* item);
void SetCentre(QQuickItem* item, QPointF centre);
QRectF RectOf(const QQuickItem* item);

/// Hides and shows the item, which runs the disable and enable calls of its components at once.
void Reactivate(QQuickItem* item);

/// A copy of a template as the last child of `parent`, which owns it. Its components are created and enabled at
/// once and start with the next frame. Throws when the template is faulty.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {});

template <typename T>
T* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {})
{
    return &dynamic_cast<T&>(*Instantiate(source, parent, properties));
}

/// Takes the item out of the scene now and deletes it once the running code has returned. Null is ignored.
void Destroy(QQuickItem* item);

namespace Platform {

/// As Instantiate, but leaves the creation calls to the caller.
QQuickItem* MakeItem(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {});

} // namespace Platform
