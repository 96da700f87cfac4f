/*
 * Converts item geometry to and from canvas coordinates, and makes and removes items together with
 * their components. Instantiate builds the item through MakeItem before it creates the components
 * under it; Destroy ends those components before the item goes.
 */
#include "platform/scene/items.h"

#include "platform/scene/display.h"
#include "platform/scene/scene_component.h"

#include <QQmlContext>

using Platform::Display;

QPointF CentreOf(const QQuickItem* item)
{
    // Measured from the parent, so that it holds for an item scaled to nothing.
    const QPointF centre = item->position() + QPointF(item->width(), item->height()) / 2;
    // An item at (100, 200) sized 40x20 has its centre at (120, 210) in its parent, which is then
    // mapped to the canvas. Without a parent that point is returned unmapped.
    return item->parentItem() ? item->parentItem()->mapToItem(Display::Instance()->Canvas(), centre) : centre;
}

void SetCentre(QQuickItem* item, QPointF centre)
{
    if (item->parentItem())
        centre = item->parentItem()->mapFromItem(Display::Instance()->Canvas(), centre);
    item->setPosition(centre - QPointF(item->width(), item->height()) / 2);
}

QRectF RectOf(const QQuickItem* item)
{
    return item->mapRectToItem(Display::Instance()->Canvas(), QRectF({}, item->size()));
}

void Reactivate(QQuickItem* item)
{
    item->setVisible(false);
    item->setVisible(true);
}

QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties)
{
    QQuickItem* item = Platform::MakeItem(source, parent, properties);
    SceneComponent::CreateAllUnder({item});
    return item;
}

void Destroy(QQuickItem* item)
{
    if (!item)
        return;
    // The item itself lives until the event loop deletes it, so its components are ended and it is
    // hidden now.
    SceneComponent::EndAllUnder(item);
    item->setVisible(false);
    item->deleteLater();
}

QQuickItem* Platform::MakeItem(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties)
{
    QQmlContext* context = source->creationContext() ? source->creationContext() : source->engine()->rootContext();
    // Held here so that a throw below deletes a half-made or unsuitable object.
    std::unique_ptr<QObject> object(source->isReady() ? source->beginCreate(context) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        // Parent and properties are set between beginCreate and completeCreate, so the item's
        // bindings and completion handlers find them in place.
        item->setParentItem(parent);
        source->setInitialProperties(item, properties);
    }
    if (object)
        source->completeCreate();
    if (!item || source->isError())
        throw std::runtime_error(
            (source->url().toString() + " makes no item: " + source->errorString()).toStdString());

    object.release()->setParent(parent);
    return item;
}
