#include "platform/scene/scenes.h"

#include "platform/device/app_events.h"
#include "platform/device/journal.h"
#include "platform/scene/items.h"
#include "platform/scene/scene_component.h"

namespace Platform {
namespace {

/// Below everything persistent, whatever z that has.
constexpr double SceneZ = -1e6;

} // namespace

Scenes::Scenes(QQmlEngine* engine, QQuickItem* canvas, std::vector<SceneEntry> entries)
    : engine_(engine), canvas_(canvas), entries_(std::move(entries))
{
    Core = this;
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
    const QQmlComponent* source = Source(entries_.at(buildIndex).Source, QQmlComponent::Asynchronous);
    co_await FrameWait([source] { return !source->isLoading(); });
    Change(buildIndex);
}

QString Scenes::ActiveName() const
{
    return activeIndex_ < 0 ? QString() : entries_[activeIndex_].Name;
}

bool Scenes::IsReading() const
{
    return std::ranges::any_of(sources_ | std::views::values, &QQmlComponent::isLoading);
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

QQuickItem* Scenes::Make(const QUrl& url)
{
    return MakeItem(Source(url, QQmlComponent::PreferSynchronous), canvas_);
}

void Scenes::Change(int buildIndex)
{
    const SceneEntry& entry = entries_.at(buildIndex);
    if (scene_) {
        SceneComponent::EndAllUnder(scene_);
        delete std::exchange(scene_, nullptr);
        engine_->collectGarbage();
    }
    activeIndex_ = buildIndex;
    ++loadCount_;
    loadTime_ = FrameClock::GameTime();

    std::vector<QQuickItem*> roots;
    if (!entry.Persistent.isEmpty() && madePersistent_.insert(entry.Persistent).second)
        roots.push_back(Make(entry.Persistent));
    scene_ = roots.emplace_back(Make(entry.Source));
    scene_->setZ(SceneZ);

    SceneComponent::CreateAllUnder(roots);
    SceneComponent::StartPending();
    Journal::Record("scene", {{"name", entry.Name}});
    emit AppEvents::Instance() -> SceneLoaded(buildIndex);
}

} // namespace Platform
