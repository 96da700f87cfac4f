/*
 * Drives each component through its phases, from made to created, started, ending and ended.
 * Completed components wait in one list until a scene load or the next pending pass creates them;
 * a second list then supplies the start and frame passes. Scene-wide steps run as two passes over
 * a collected tree, so that every component finishes the first step before its neighbours take the
 * second. All hooks go out through one guarded call.
 */
#include "platform/scene/scene_component.h"

#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/time/tween.h"

namespace {

using Components = std::vector<QPointer<SceneComponent>>;

/// Made by QML and not yet created.
Components made;
/// In the order of their creation.
Components created;
/// Whether one of them may have ended, or been enabled for the first time, since they were last gone through.
bool hasNews = false;

// Parents come before their children, and siblings in child order, which fixes the order of the
// hooks.
void Collect(QQuickItem* item, Components& found)
{
    if (auto* component = qobject_cast<SceneComponent*>(item))
        found.emplace_back(component);
    for (QQuickItem* child : item->childItems())
        Collect(child, found);
}

/// Takes a copy of the list, since a component's code may make or destroy others.
template <typename Action>
void ForEach(const Components components, Action action)
{
    for (const auto& component : components) {
        // An earlier action in this pass may have deleted this one, which leaves its pointer null.
        if (component)
            std::invoke(action, *component);
    }
}

} // namespace

SceneComponent::SceneComponent(QQuickItem* parent) : QQuickItem(parent) {}

SceneComponent::~SceneComponent()
{
    Platform::CancelTasks(this);
    hasNews = true;
}

void SceneComponent::CreateAllUnder(const std::vector<QQuickItem*>& roots)
{
    Components components;
    for (QQuickItem* root : roots)
        Collect(root, components);
    ForEach(components, &SceneComponent::Create);
    // Visibility is followed only from here on, so an item shown or hidden during the `OnCreated`
    // pass gets no early `OnEnable`.
    ForEach(components, [](SceneComponent& component) {
        component.followsVisibility_ = true;
        component.FollowVisibility();
    });
}

void SceneComponent::StartPending()
{
    // The list is emptied first, so components made by these hooks wait for the next call. One
    // without a window is dropped here and stays `Made`, until `CreateAllUnder` reaches it.
    ForEach(std::exchange(made, {}), [](SceneComponent& component) {
        if (component.phase_ == Phase::Made && component.window())
            CreateAllUnder({&component});
    });

    // Cleared before the hooks run, so that news they cause survives for the next call.
    if (!std::exchange(hasNews, false))
        return;
    std::erase_if(created, [](const auto& component) { return !component || component->HasEnded(); });
    ForEach(created, [](SceneComponent& component) {
        // Checked at its turn, since an earlier `OnStart` may have hidden or ended it.
        if (component.phase_ == Phase::Created && component.isShown_) {
            component.phase_ = Phase::Started;
            component.Call(&SceneComponent::OnStart);
        }
    });
}

void SceneComponent::FrameAll()
{
    // By index, since a component's code may create others.
    for (std::size_t index = 0, count = created.size(); index < count; ++index) {
        // The count was taken beforehand, so components created in this pass get their first frame
        // later.
        SceneComponent* component = created[index];
        if (component && component->isShown_ && component->phase_ == Phase::Started)
            component->Call(&SceneComponent::OnFrame);
    }
}

void SceneComponent::EndAllUnder(QQuickItem* root)
{
    Components components;
    Collect(root, components);
    // During the first pass `HasEnded` stays false, so an `OnDestroy` can still reach its
    // neighbours through their slots.
    ForEach(components, &SceneComponent::BeginEnding);
    ForEach(components, &SceneComponent::FinishEnding);
}

void SceneComponent::componentComplete()
{
    QQuickItem::componentComplete();
    made.emplace_back(this);
}

void SceneComponent::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        FollowVisibility();
    } else if (change == ItemSceneChange && !data.window) {
        // A repeater or loader has let go of it, and will delete it without telling us.
        BeginEnding();
        FinishEnding();
    }
}

void SceneComponent::Create()
{
    // A component can be both queued in `made` and found in a tree; the second arrival stops here.
    if (phase_ != Phase::Made)
        return;
    phase_ = Phase::Created;
    created.emplace_back(this);

    using Platform::AppEvents;
    connect(AppEvents::Instance(), &AppEvents::Paused, this, [this] { Call(&SceneComponent::OnPause); });
    connect(AppEvents::Instance(), &AppEvents::Resumed, this, [this] { Call(&SceneComponent::OnResume); });
    connect(AppEvents::Instance(), &AppEvents::Quitting, this, [this] { Call(&SceneComponent::OnQuit); });
    Call(&SceneComponent::OnCreated);
}

void SceneComponent::FollowVisibility()
{
    if (!IsLive() || !followsVisibility_ || isShown_ == isVisible())
        return;
    isShown_ = !isShown_;
    // One created hidden and shown later is still `Created`, so this makes `StartPending` look for
    // it.
    hasNews |= phase_ == Phase::Created;
    Call(isShown_ ? &SceneComponent::OnEnable : &SceneComponent::OnDisable);
}

void SceneComponent::BeginEnding()
{
    if (!IsLive())
        return;
    // Set before the hooks, so that hiding items or ending again from within them does nothing
    // more.
    phase_ = Phase::Ending;
    Platform::CancelTasks(this);
    if (std::exchange(isShown_, false))
        Call(&SceneComponent::OnDisable);
    Call(&SceneComponent::OnDestroy);
}

void SceneComponent::FinishEnding()
{
    if (phase_ != Phase::Ending)
        return;
    // Its neighbours may have started more on it as they ended.
    Platform::CancelTasks(this);
    KillTweens(this);
    Platform::AppEvents::Instance()->disconnect(this);
    // From here on its slot reads as empty, even before deletion.
    phase_ = Phase::Ended;
}

void SceneComponent::Call(void (SceneComponent::*hook)())
{
    Platform::Log::Guarded([this, hook] { (this->*hook)(); });
}

bool Platform::IsAlive(const QObject* object)
{
    const auto* component = qobject_cast<const SceneComponent*>(object);
    return object && !(component && component->HasEnded());
}
