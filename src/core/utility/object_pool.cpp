#include "core/utility/object_pool.h"

#include "platform/scene/display.h"
#include "platform/scene/items.h"
#include "platform/scene/slot.h"

namespace Game::Utility {
namespace {

constexpr size_t MostCopiesKept = 10'000;

QQuickItem* OrCanvas(QQuickItem* parent)
{
    return parent ? parent : Platform::Display::Instance()->Canvas();
}

QQuickItem* Place(QQuickItem* copy, QQuickItem* parent, bool active, int index)
{
    SetParentUI(copy, parent);
    QList<QQuickItem*> siblings = copy->parentItem()->childItems();
    siblings.removeOne(copy);
    if (index >= 0 && index < siblings.size())
        copy->stackBefore(siblings[index]);
    else if (!siblings.isEmpty())
        copy->stackAfter(siblings.last());
    copy->setVisible(active);
    return copy;
}

} // namespace

QQuickItem* GenerateByObjectPool::GenerateUI(QQuickItem* parent, bool active, int index)
{
    return Place(Take(parent), parent, active, index);
}

void GenerateByObjectPool::Release(QQuickItem* copy)
{
    if (released_.size() >= MostCopiesKept) {
        Destroy(copy);
        return;
    }
    copy->setVisible(false);
    released_.emplace_back(copy);
}

QQuickItem* GenerateByObjectPool::Take(QQuickItem* parent)
{
    std::erase_if(released_, [](const auto& copy) { return !Platform::IsAlive(copy); });
    if (released_.empty())
        return Instantiate(stuff_, OrCanvas(parent), {{"visible", active_}});

    QQuickItem* copy = released_.back();
    released_.pop_back();
    copy->setVisible(active_);
    return copy;
}

QQuickItem* GenerateUI(QQmlComponent* stuff, QQuickItem* parent, bool active, int index)
{
    return GenerateByObjectPool(stuff, active).GenerateUI(parent, active, index);
}

QQuickItem* GenerateUI(QQmlComponent* stuff, QPointF position, QQuickItem* parent)
{
    QQuickItem* copy = GenerateUI(stuff, parent);
    SetCentre(copy, position);
    return copy;
}

void SetParentUI(QQuickItem* item, QQuickItem* parent)
{
    item->setParentItem(OrCanvas(parent));
    item->setParent(OrCanvas(parent));
    SetFixedUI(item);
}

void SetFixedUI(QQuickItem* item)
{
    item->setPosition({});
    item->setRotation(0);
    item->setScale(1);
}

QPointF WorldToUI(const QQuickItem* area, QPointF point)
{
    return area->mapFromItem(Platform::Display::Instance()->Canvas(), point);
}

void WorldToUI(const QQuickItem* area, QPointF point, QQuickItem* item)
{
    item->setPosition(WorldToUI(area, point) - QPointF(item->width(), item->height()) / 2);
}

} // namespace Game::Utility
