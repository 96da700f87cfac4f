/*
 * Runs the antiques list and the menu's badge for the newest tale. StorySetup sets the badge at
 * the start, and the reader's rated signal clears it. Open builds the rows through Setup the first
 * time and reuses them later, then plays the effect of the newest unlocked row once. Setup also
 * works out currentScroll_, the newest antique's position, which FastTopDown and OnFrame use for
 * the jump buttons.
 */
#include "meta/antiques/antiques_script.h"

#include "core/server/server_events.h"
#include "meta/level_page/puzzles.h"
#include "meta/menu/menu_manager.h"
#include "platform/device/log.h"
#include "platform/scene/items.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "ui/curtain/game_loading.h"
#include "ui/shell/message_manager.h"
#include "ui/tweens/moving_now.h"

#include <QScopedValueRollback>

namespace {

int LastFinishedChapter()
{
    // The current chapter is still being played, so in chapter 1 this is 0, meaning none.
    return LevelScript::Get().Chapter - 1;
}

} // namespace

void AntiquesScript::OnCreated()
{
    Core = this;
    connect(Story(), &StoryMode::rated, this, [this](int chapter) {
        // Rating an older tale leaves the badge alone, since it stands for the newest one only.
        if (chapter == LastFinishedChapter())
            SetMenuRead(false);
    });
}

Task<> AntiquesScript::StorySetup()
{
    co_await Delay(200ms);
    // Holds the title and badge back until all three victory flags are down.
    co_await WaitUntil(
        [] { return !WinFlags::VictoryLevel && !WinFlags::VictoryChapter && !WinFlags::VictoryPause; });

    const int chapter = LastFinishedChapter();
    if (chapter < 1)
        co_return;
    SetStoryTitle("داستان " + GetPuzzles().OfChapter(chapter).Name + "!");
    SetMenuRead(!LevelScript::Get().CompletedLevels() && !StoryMode::IsRated(chapter));
}

Task<> AntiquesScript::Open(bool fast)
{
    if (isOpening_ || (!fast && MenuManager::IsBusy()))
        co_return;
    {
        // The end of this block clears isOpening_ and gives up the hold on the curtain, so the
        // wait and the row's effect below come after both.
        const QScopedValueRollback opening(isOpening_, true);
        const Hold curtain = GameLoading::Raise();
        co_await Delay(100ms);
        ScrollView()->setVisible(false);
        MessageManager::OpenPanel(ListRoot());
        co_await Delay(lists_.empty() ? 500ms : 50ms);
        if (lists_.empty())
            co_await Setup();
        ScrollView()->setVisible(true);
        co_await Delay(50ms);
    }
    co_await Delay(500ms);
    // The exchange empties effectRow_, so later openings do not replay the effect.
    if (AntiquesList* row = std::exchange(effectRow_, nullptr))
        row->SetEffect();
    ServerEvents::SendEvents(GA_EventType::Level, "OBJECT_LIST");
}

Task<> AntiquesScript::Setup()
{
    const GPuzzles antiques = GetPuzzles();
    const std::vector<int> chapters = LevelScript::Get().ChapterList;
    const int count = static_cast<int>(chapters.size());
    const int unlocked = std::min(LastFinishedChapter(), count);
    // One more than the chapters, for the row that announces further tales.
    SetRowCount(count + 1);

    int lastLevel = 0;
    for (int chapter = 1; chapter <= count; ++chapter) {
        auto* row = lists_.emplace_back(Instantiate<AntiquesList>(List(), ListParent()));
        // A running sum: with chapters of 10 and 15 levels, a locked chapter 2 shows level 25.
        lastLevel += chapters[chapter - 1];
        if (chapter <= unlocked) {
            const Puzzles antique = antiques.OfChapter(chapter);
            row->Set(chapter, antique.Name, antique.Picture(), -1);
            // Overwritten on each pass, so it ends at the newest unlocked row, or stays null when
            // there is none.
            effectRow_ = row;
        } else {
            row->Set(chapter, {}, EmptyList(), lastLevel);
        }
        // Building one row per frame spreads the cost of a long list.
        co_await NextFrame();
    }
    SoonList()->Soon("حکایت\u200Cهای نو به\u200Cزودی از راه می\u200Cرسند.");

    // With 3 of 9 chapters unlocked there are 10 rows, and the position is (3 - 1) / 10 = 0.2. The
    // max keeps it at 0 when nothing is unlocked.
    currentScroll_ = std::max(unlocked - 1.0, 0.0) / RowCount();
    emit scrollTo(currentScroll_);
}

void AntiquesScript::Close()
{
    MessageManager::ClosePanel(ListRoot());
}

void AntiquesScript::OnReadLastStory()
{
    Story()->OnReadStory(LastFinishedChapter());
}

Task<> AntiquesScript::FastTopDown(bool up)
{
    if (pauseTopDown_)
        co_return;
    // Further presses are ignored until this jump ends; the rollback clears the flag on every way
    // out.
    const QScopedValueRollback jumping(pauseTopDown_, true);

    const double target = ListJumps::Target(up, Position(), currentScroll_);
    Platform::Log::Info(QString("Up:%1 Push: %2 Current: %3 MyScroll: %4")
                            .arg(up ? "True" : "False")
                            .arg(target)
                            .arg(Position())
                            .arg(currentScroll_));
    const Game::Effects::MovingNow jump{.Duration = 0.85s, .EaseType = Ease::OutBack};
    co_await jump.ChangeValue(this, Position(), target, [this](double position, bool) { emit scrollTo(position); });
}

void AntiquesScript::OnFrame()
{
    // Position means nothing to the buttons while the list is hidden or the reader shows, so they
    // keep their state.
    if (!ScrollView()->isVisible() || IsReading())
        return;
    jumps_.Follow(Position(), currentScroll_);
    SetTopButton(jumps_.Top);
    SetDownButton(jumps_.Down);
}
