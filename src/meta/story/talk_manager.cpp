/*
 * Runs a talk from its file to its last line and keeps the progress in the store under the story's
 * name. Open finds the level's story and starts Setup, which parses the file on a worker and then
 * calls TalkStart. From there SetStory shows a line and CallButton answers its buttons. A plain
 * line leads straight back to TalkStart, while one with an event or reward goes to a callback, and
 * the talk stands still until TalkStart is called from outside.
 */
#include "meta/story/talk_manager.h"

#include "core/hub/game_center.h"
#include "core/security/device_files.h"
#include "platform/data/resources.h"
#include "platform/device/log.h"
#include "platform/time/worker.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"

using namespace Platform;

namespace Game::Story {
namespace {

// A stored step from here up means that the talk is over, so line numbers must stay below it.
constexpr int FinishedStep = 1000;

/// The story's own file, or else one of those that fit any story.
QString ReadTalkFile(const QString& name)
{
    const auto read = [](const QString& file) {
        return Utility::Security::ReadAdvancedFileResources("GAMESTORY/" + file).value_or(QString());
    };
    const QString text = read(name);
    return text.isEmpty() ? read(QString("story_symbol_%1").arg(Random::Below(9, 21))) : text;
}

/// Counted from 1. A number that the list lacks gives an empty entry, so that the talk goes on.
template <typename Entry>
Entry EntryOf(const std::vector<Entry>& list, qint64 number)
{
    // In a list of three, 3 gives list[2], while 0 and 4 are logged and give the empty entry.
    if (number >= 1 && number <= std::ssize(list))
        return list[number - 1];
    Log::Error(QString("A talk names entry %1 of %2").arg(number).arg(list.size()));
    return {};
}

} // namespace

void TalkManager::OnCreated()
{
    Instance = this;
    Registry = Resources::Table<StoryRegistry>("stories");
    Talk()->setVisible(false);
    connect(Talk(), &TalkScript::CallbackButton, this, &TalkManager::CallButton);
}

bool TalkManager::Check(int level)
{
    // This replaces the current story, and with it the key that progress is stored under, so do
    // not check another level while a talk is running.
    currentStory_ = Registry.FindStory(level);
    isTalkFinished_ = currentStory_ && FinishTalk();
    return currentStory_ && !isTalkFinished_;
}

bool TalkManager::Open(int level)
{
    isTalkFinished_ = false;
    currentStory_ = Registry.FindStory(level);
    if (currentStory_)
        Setup();
    return currentStory_.has_value();
}

int TalkManager::GetTalkStep() const
{
    return GameCenter::Store::LoadGame(currentStory_.value().Name, -1);
}

void TalkManager::SetTalkStep(int step) const
{
    GameCenter::Store::SaveGame(currentStory_.value().Name, step);
}

bool TalkManager::FinishTalk() const
{
    return GetTalkStep() >= FinishedStep;
}

Task<> TalkManager::Setup()
{
    Talk()->setVisible(false);
    storyTalk_.reset();
    if (FinishTalk()) {
        Log::Info("Talk is Finished!");
    } else {
        // The file is read here, as the capture is built; only the parsing runs on the worker.
        storyTalk_ = co_await RunWorker([text = ReadTalkFile(currentStory_->Name)] { return ParseTalk(text); });
        if (!storyTalk_)
            Log::Error("Talk is Error!");
    }
    // A talk that failed to parse also counts as finished for now, but its stored step is
    // untouched, so Check still finds it due.
    isTalkFinished_ = !storyTalk_;
    talkId_ = GetTalkStep();
    TalkStart();
}

void TalkManager::TalkStart()
{
    if (!storyTalk_) {
        PanelFades::Hide(TalkRoot());
        return;
    }
    if (!storyTalk_->HasLine(++talkId_)) {
        isTalkFinished_ = true;
        SetTalkStep(FinishedStep);
        MessageManager::ClosePanel(TalkRoot());
        return;
    }

    if (!TalkRoot()->isVisible())
        MessageManager::OpenPanel(TalkRoot());
    // The line about to be shown is not done yet, so a talk broken off here shows it again.
    SetTalkStep(talkId_ - 1);
    SetStory(storyTalk_->Story[talkId_]);
}

void TalkManager::SetStory(const Talks& line)
{
    // One is added because EntryOf counts from 1: character value 0 takes the first entry.
    const CharacterPose speaker = EntryOf(Registry.Pose, static_cast<qint64>(line.Character) + 1);
    Talk()->setVisible(false);
    // The text goes in before Set, which times the buttons by its length.
    Talk()->SetStory(line.Talk, line.Object > 0 ? EntryOf(currentStory_->Objects, line.Object) : QString());
    Talk()->SetSpeaker(speaker.Name);
    Talk()->Set(line.Character, EntryOf(speaker.Pose, line.Pose), line.Button, storyTalk_->CanSkip(talkId_));
    Talk()->setVisible(true);

    Log::Info(QString("Talk: %1").arg(line.Reward.size()));
    if (line.StartupEvent > 0)
        Fire(currentStory_->StatupEvents, line.StartupEvent);
}

void TalkManager::CallButton(bool skip)
{
    // The buttons outlast the last line while the panel fades.
    if (!storyTalk_ || !storyTalk_->HasLine(talkId_))
        return;
    if (skip)
        talkId_ = storyTalk_->SkipFrom(talkId_);

    const Talks line = storyTalk_->Story[talkId_];
    Log::Info(QString("TalkId: %1").arg(talkId_));
    Log::Info(QString("Event: %1, StartupEvent: %2, Object: %3, Name: %4, Level: %5, Startup: %6")
                  .arg(line.Event)
                  .arg(line.StartupEvent)
                  .arg(line.Object)
                  .arg(currentStory_->Name)
                  .arg(currentStory_->Level)
                  .arg(NameOf(storyTalk_->Startup)));
    if (line.Event <= 0 && line.Reward.isEmpty()) {
        TalkStart();
        return;
    }

    // Marked as done before the handover, so a break during the reward or event resumes at the
    // next line.
    SetTalkStep(talkId_);
    Talk()->setVisible(false);
    if (line.Event > 0) {
        Fire(currentStory_->Events, line.Event);
        if (EventsCallback)
            EventsCallback(storyTalk_->Startup);
    } else if (RewardCallback) {
        Log::Info(QString("Reward: %1").arg(line.Reward.size()));
        RewardCallback(line.Reward, currentStory_->Level);
    }
}

void TalkManager::Fire(const std::vector<SceneEvent>& events, int number)
{
    for (const QString& action : EntryOf(events, number))
        emit sceneEvent(action);
}

} // namespace Game::Story
