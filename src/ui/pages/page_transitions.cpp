/*
 * Covers the screen with an animated layer, changes page or scene behind it and uncovers again.
 * Scene changes go through one path that reserves the target, holds the back key, and loads with
 * or without the cover. Page switches cover and uncover in separate calls, so a watcher lifts the
 * cover if a scene load cuts them short. A shared count of covered changes keeps the watcher and
 * overlapping changes from uncovering too early.
 */
#include "platform/device/port.h"
#include "platform/scene/scenes.h"
#include "ui/back_key/escape_manager.h"
#include "ui/pages/cut_page.h"
#include "ui/pages/scene_change.h"
#include "ui/ports/victory_port.h"
#include "ui/shell/message_manager.h"

namespace {

constexpr auto Covering = "PageEnd";
constexpr auto Uncovering = "PageStart";
// Has to last as long as the cover's animations, since the waits go by this time and not by the
// animator.
constexpr Seconds StateTime = 1000ms;

/// Changes of scene that will lift the cover themselves.
int coveringChanges = 0;

bool IsCovering()
{
    return CutPage::Core && CutPage::Core->Cover()->Current() == Covering;
}

/// Whoever covers the screen to switch pages ends with the scene, and cannot uncover it then.
Task<> UncoverIfAbandoned()
{
    // Remembering the count lets the wait tell a new scene from the one in which the covering
    // began.
    const int load = Platform::Scenes::Core->LoadCount();
    co_await WaitUntil([load] { return !IsCovering() || Platform::Scenes::Core->LoadCount() != load; });
    // With a covered scene change under way the cover is left alone, as that change uncovers by
    // itself.
    if (IsCovering() && coveringChanges == 0)
        MessageManager::StartPage();
}

void PutCoverAway()
{
    // A later transition may have begun to cover the screen again.
    if (CutPage::Core && CutPage::Core->Cover()->Current() == Uncovering)
        CutPage::Core->setVisible(false);
}

Task<> LoadBehindCover(int offset)
{
    // The hold takes the count back when released, or when the task ends before getting that far.
    ++coveringChanges;
    Hold change([] { --coveringChanges; });
    co_await MessageManager::GetPage(Covering);
    co_await SceneChange::Load(offset);
    // A scene that moves straight on stays covered until the next one is there.
    co_await WaitUntil([] { return !SceneChange::IsPending(); });
    change.Release();
    // Released first, so that this change does not count itself. With two overlapping, the first
    // sees 1 and leaves the cover; the last sees 0 and lifts it.
    if (coveringChanges == 0) {
        co_await MessageManager::GetPage(Uncovering);
        PutCoverAway();
    }
}

Task<> ChangeScene(int offset, bool byEffect)
{
    if (!SceneChange::Reserve(offset))
        co_return;
    // A restart, with offset 0, leaves the back key as it is.
    const bool blocksKey = offset != 0;
    const Hold key = blocksKey ? EscapeManager::Pause() : Hold();

    if (byEffect)
        co_await LoadBehindCover(offset);
    else
        co_await SceneChange::Load(offset);
    if (blocksKey)
        EscapeManager::PauseEscape = false;
}

} // namespace

void MessageManager::NewPage(const QString& state)
{
    if (CutPage::Core) {
        CutPage::Core->setVisible(true);
        CutPage::Core->Cover()->Play(state);
    }
}

Task<bool> MessageManager::ClosePage()
{
    NewPage(Covering);
    // Runs beside this task, which may end with its scene before the cover is lifted.
    if (CutPage::Core)
        UncoverIfAbandoned();
    co_await Delay(StateTime);
    co_return true;
}

Task<bool> MessageManager::StartPage()
{
    NewPage(Uncovering);
    co_await Delay(StateTime);
    // Hides the layer only if it is still uncovering, as a new cover may have started during the
    // wait.
    PutCoverAway();
    co_return true;
}

Task<bool> MessageManager::GetPage(QString state)
{
    NewPage(state);
    co_await Delay(StateTime);
    // Waits out the animation first, so when covering, the panel vanishes out of sight.
    Port<VictoryPort>()->HidePanel();
    co_return true;
}

Task<> MessageManager::NextPage(bool byEffect)
{
    return ChangeScene(1, byEffect);
}

Task<> MessageManager::PreviousPage(bool byEffect)
{
    return ChangeScene(-1, byEffect);
}

Task<> MessageManager::RestartPage(bool byEffect)
{
    return ChangeScene(0, byEffect);
}

bool MessageManager::IsChangingScene()
{
    return SceneChange::IsPending();
}
