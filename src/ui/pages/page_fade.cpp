/*
 * Hides scene changes behind a sequence of steps sent out by signal. A covered change reserves its
 * scene, plays the covering steps, loads after a fixed time and uncovers once the new scene is
 * there; a direct change only reserves and loads. The steps run on one shared fader, and starting
 * a sequence cancels the one before.
 */
#include "ui/pages/page_fade.h"

#include "core/hub/game_center.h"
#include "platform/device/log.h"
#include "ui/pages/scene_change.h"

namespace {

constexpr Seconds CoveringTime = 1.25s;

using GameCenter::Page;

// Kept so that the direct variant can repeat the last customised jump; 0 until then, which reloads
// the current scene.
int lastJump = 0;

void LogJump()
{
    Platform::Log::Info(QString("jump_scene: %1").arg(lastJump));
}

} // namespace

void PageFade::OnCreated()
{
    Page = this;
    PageManager(false, 10ms);
}

void PageFade::NextSceneCustomize(int jumpScene)
{
    // Checked before the jump is remembered, so an ignored request does not overwrite it.
    if (SceneChange::IsPending())
        return;
    lastJump = jumpScene;
    LogJump();
    CoverAndLoad(jumpScene);
}

void PageFade::NextSceneCustomizeMain()
{
    LogJump();
    LoadNow(lastJump);
}

void PageFade::PageManager(bool covers, Seconds delay)
{
    if (!Page)
        return;
    Page->sequence_.Cancel();
    Page->sequence_ = Page->PlaySteps(covers, delay);
}

Task<> PageFade::CoverAndLoad(int offset)
{
    if (!SceneChange::Reserve(offset))
        co_return;
    PageManager(true);
    // A fixed wait, independent of step count and speed, so the steps must fit into it to cover
    // fully.
    co_await GameDelay(CoveringTime);
    co_await SceneChange::Load(offset);

    // Not every scene has a menu bar to ask for the uncovering, and one may move straight on by other means.
    co_await WaitUntil([] { return !SceneChange::IsPending(); });
    // Skipped if something has already started an uncovering sequence, which would otherwise play
    // twice.
    if (Page && Page->Invert())
        PageManager(false, 10ms);
}

void PageFade::LoadNow(int offset)
{
    if (SceneChange::Reserve(offset))
        SceneChange::Load(offset);
}

Task<> PageFade::PlaySteps(bool covers, Seconds delay)
{
    SetInvert(covers);
    if (delay > 0s)
        co_await GameDelay(delay);
    for (int played = 0; played < StepCount(); ++played) {
        // Covering runs backwards: with four steps it plays 3, 2, 1, 0, and uncovering 0, 1, 2, 3.
        emit stepPlayed(covers ? StepCount() - 1 - played : played, covers ? "PageFade_Invert" : "PageFade");
        co_await GameDelay(Seconds(Speed()));
    }
}
