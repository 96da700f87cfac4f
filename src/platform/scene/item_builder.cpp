/*
 * Builds QML items asynchronously, a few milliseconds at a time. Build starts an incubator and
 * waits for it; the engine reports the new object count to this controller, which queues spells on
 * the event loop until nothing is left to incubate.
 */
#include "platform/scene/item_builder.h"

#include "platform/time/wait.h"

namespace Platform {
namespace {

constexpr int SpellMs = 8;

class ChildIncubator final : public QQmlIncubator {
public:
    explicit ChildIncubator(QQuickItem* parent) : parent_(parent) {}

private:
    void setInitialState(QObject* object) override
    {
        // Runs before the object's bindings are evaluated, so they already see the parent.
        object->setParent(parent_);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(parent_);
    }

    QQuickItem* parent_;
};

/// A repeater's items arrive after the row or column around them has been laid out.
void LayOut(QQuickItem* item)
{
    // Children go first, since a parent's layout depends on their sizes.
    for (QQuickItem* child : item->childItems())
        LayOut(child);
    item->ensurePolished();
}

} // namespace

ItemBuilder::ItemBuilder(QQmlEngine* engine)
{
    engine->setIncubationController(this);
}

Task<QQuickItem*> ItemBuilder::Build(QQmlComponent* source, QQuickItem* parent)
{
    co_await WaitUntil([source] { return !source->isLoading(); });
    if (!source->isReady())
        co_return nullptr;

    ChildIncubator incubator(parent);
    source->create(incubator);
    co_await FrameWait([&incubator] { return !incubator.isLoading(); });

    auto* item = qobject_cast<QQuickItem*>(incubator.object());
    if (item)
        LayOut(item);
    co_return item;
}

void ItemBuilder::incubatingObjectCountChanged(int /*count*/)
{
    PlanSpell();
}

void ItemBuilder::PlanSpell()
{
    // The flag allows one queued spell at a time, however often the count changes.
    if (!IsBusy() || std::exchange(isSpellPlanned_, true))
        return;
    const auto spell = [this] {
        incubateFor(SpellMs);
        // Cleared before planning again, or PlanSpell would return at once and the building would
        // stop.
        isSpellPlanned_ = false;
        PlanSpell();
    };
    QMetaObject::invokeMethod(this, spell, Qt::QueuedConnection);
}

} // namespace Platform
