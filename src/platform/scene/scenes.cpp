#include "platform/scene/scenes.h"

#include "platform/device/app_events.h"
#include "platform/device/journal.h"
#include "platform/scene/item_builder.h"
#include "platform/scene/items.h"
#include "platform/scene/scene_component.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {
namespace {

/// Below everything persistent, whatever z that has.
constexpr double SceneZ = -1e6;

/// Left alone, the allocator keeps the pages of the old scene.
void ReturnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Once a block as large as a picture is freed, glibc would carve the next ones from the heap, where the holes that
/// they leave outlast their scene; with a fixed threshold each keeps pages of its own, which go back when it is
/// freed.
void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    constexpr int LeastApart = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, LeastApart);
#endif
}

} // namespace

Scenes::Scenes(QQmlEngine* engine, QQuickItem* canvas, std::vector<SceneEntry> entries)
    : engine_(engine),
      canvas_(canvas),
      builder_(std::make_unique<ItemBuilder>(engine)),
      entries_(std::move(entries))
{
    Core = this;
    KeepLargeBlocksApart();
}

Scenes::~Scenes()
{
    if (scene_)
        SceneComponent::EndAllUnder(scene_);
    SceneComponent::EndAllUnder(canvas_);
    CancelAllTasks();
    delete scene_;
    qDeleteAll(canvas_->childItems());
}

Task<> Scenes::Load(int buildIndex)
{
    co_await NextFrame();
    Change(buildIndex);
}

Task<> Scenes::LoadAsync(int buildIndex)
{
    // Outside the window, components stay uncreated.
    QQuickItem wings;
    wings.setSize(canvas_->size());
    std::map<QUrl, QQuickItem*> built;
    for (const QUrl& url : PartsOf(buildIndex)) {
        if (QQuickItem* item = co_await builder_->Build(Source(url, QQmlComponent::Asynchronous), &wings))
            built[url] = item;
    }
    Change(buildIndex, built);
}

QString Scenes::ActiveName() const
{
    return activeIndex_ < 0 ? QString() : entries_[activeIndex_].Name;
}

bool Scenes::IsReading() const
{
    return builder_->IsBusy() || std::ranges::any_of(sources_ | std::views::values, &QQmlComponent::isLoading);
}

void Scenes::Keep(QQuickItem* item)
{
    const QPointF centre = CentreOf(item);
    item->setParentItem(canvas_);
    item->setParent(canvas_);
    SetCentre(item, centre);
}

QQmlComponent* Scenes::Source(const QUrl& url, QQmlComponent::CompilationMode mode)
{
    QQmlComponent*& source = sources_[url];
    if (!source || (source->isLoading() && mode == QQmlComponent::PreferSynchronous))
        source = new QQmlComponent(engine_, url, mode, this);
    return source;
}

std::vector<QUrl> Scenes::PartsOf(int buildIndex) const
{
    const SceneEntry& entry = entries_.at(buildIndex);
    if (entry.Persistent.isEmpty() || madePersistent_.contains(entry.Persistent))
        return {entry.Source};
    return {entry.Persistent, entry.Source};
}

void Scenes::Change(int buildIndex, const std::map<QUrl, QQuickItem*>& built)
{
    const SceneEntry& entry = entries_.at(buildIndex);
    if (scene_) {
        SceneComponent::EndAllUnder(scene_);
        delete std::exchange(scene_, nullptr);
    }
    activeIndex_ = buildIndex;
    ++loadCount_;
    loadTime_ = FrameClock::GameTime();

    std::vector<QQuickItem*> roots;
    for (const QUrl& url : PartsOf(buildIndex)) {
        QQuickItem* root =
            built.contains(url) ? built.at(url) : MakeItem(Source(url, QQmlComponent::PreferSynchronous), canvas_);
        root->setParentItem(canvas_);
        root->setParent(canvas_);
        roots.push_back(root);
    }
    madePersistent_.insert(entry.Persistent);
    scene_ = roots.back();
    scene_->setZ(SceneZ);

    SceneComponent::CreateAllUnder(roots);
    SceneComponent::StartPending();
    Journal::Record("scene", {{"name", entry.Name}});
    emit AppEvents::Instance() -> SceneLoaded(buildIndex);
    TidyUp();
}

/// Does what can wait until the frame of the change is over, and must not happen during play.
Task<> Scenes::TidyUp()
{
    co_await Delay(100ms);
    engine_->collectGarbage();
    ReturnFreeMemory();
    if (activeIndex_ + 1 < Count()) {
        for (const QUrl& url : PartsOf(activeIndex_ + 1))
            Source(url, QQmlComponent::Asynchronous);
    }
}

} // namespace Platform
