/*
 * Runs the story talk of the current level and reacts when it reports a reward or an event.
 * `OnStart` hooks both callbacks into `TalkManager`, which must exist by then, and each calls
 * `TalkStart` once its own work is done. `CallStory` keeps the running talk in `telling_`, so that
 * a second call waits for the same talk and does not open another.
 */
#include "meta/story/story_manager.h"

#include "core/hub/game_center.h"
#include "meta/antiques/antiques_script.h"
#include "meta/story/talk_manager.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "play/currency/currency_center.h"
#include "ui/back_key/escape_manager.h"

using namespace Platform;

namespace Game::Story {
namespace {

Task<> Tell(TalkManager* talks)
{
    // Held until the coroutine ends, so the back key stays paused for the whole talk.
    const Hold backKey = EscapeManager::Pause();
    if (talks->Open(GameCenter::Level))
        co_await WaitUntil([talks] { return talks->IsTalkFinished(); });
}

} // namespace

void StoryManager::OnStart()
{
    // The level is captured when the scene starts; a reward for a different level is not paid, but
    // the talk still goes on.
    TalkManager::Instance->RewardCallback = [this, startLevel = GameCenter::Level](const RewardMap& rewards,
                                                                                   int level) {
        ContinueAfterReward(rewards, level == startLevel);
    };
    TalkManager::Instance->EventsCallback = [this](StartupType startup) { ContinueAfterEvent(startup); };
    connect(AppEvents::Instance(), &AppEvents::KeyTyped, this, [this](const QString& key) {
        if (key == "/")
            CallStory();
    });
}

bool StoryManager::CheckStory()
{
    return TalkManager::Instance->Check(GameCenter::Level);
}

Task<> StoryManager::CallStory()
{
    if (!telling_.IsRunning())
        telling_ = Tell(TalkManager::Instance.Get());
    co_await telling_;
}

bool StoryManager::IsTalkFinished()
{
    return TalkManager::Instance->IsTalkFinished();
}

Task<> StoryManager::OnReward(RewardMap rewards)
{
    try {
        co_await MyGame::CurrencyCenter::RewardBox(BundleOf(rewards), "تبریک!\nجایزه را گرفتی", "دریافت",
                                                   CurrencyItems::BackgroundVIP);
    } catch (const std::exception& failure) {
        // The failure stops here, so `ContinueAfterReward` still resumes the talk.
        Log::Fault(failure.what());
    }
}

Task<> StoryManager::ContinueAfterReward(RewardMap rewards, bool pays)
{
    if (pays)
        co_await OnReward(rewards);
    TalkManager::Instance->TalkStart();
}

Task<> StoryManager::ContinueAfterEvent(StartupType startup)
{
    Log::Info("Story EventsCallback: " + NameOf(startup));
    // The talk must not resume while the player is still reading, so only this kind of event
    // waits.
    if (startup == StartupType::AfterReadStory)
        co_await WaitUntil([] { return !AntiquesScript::IsReading(); });
    TalkManager::Instance->TalkStart();
}

} // namespace Game::Story
