/*
 * Runs the calendar's page from start-up to month turning, and books a win for it. Connect fetches
 * the configuration into class-wide state, and PuzzleVictory leaves a flag and a stored star there
 * for the page's next start. OnStart then wires the signals and begins Init, which settles the
 * month, draws the calendar and hands over to VictoryInit.
 */
#include "daily/calendar/daily_game.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "daily/calendar/calendar_saves.h"
#include "daily/calendar/daily_sounds.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/panel_waits.h"
#include "platform/time/wait.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"
#include "ui/sound/sound_player.h"

#include <QScopeGuard>

namespace NewGame::DailyGame::DailyGame {

// A failed attempt leaves the configuration fetched earlier in place.
Task<bool> DailyGame::Connect()
{
    const std::optional configuration = co_await DailyGameServer::Get();
    if (configuration)
        GAME_SERVER = configuration;
    co_return configuration.has_value();
}

bool DailyGame::PuzzleVictory()
{
    const PersianDate day = CALENDAR_LEVEL;
    StarRecord stars = CalendarSaves::LoadStars(day);
    // Must be read before SetEntry, which would make each win look like a repeated one.
    const bool isFirstWin = stars.Entry(day.Day()) != DayEntry::Solved;
    stars.SetEntry(day.Day(), DayEntry::Solved);
    CalendarSaves::SaveStars(day, stars);
    CalendarSaves::SetSelectMonth(day);

    STARTUP_VICTORY = true;
    ServerEvents::SendEvents(GA_EventType::DailyGame, "VICTORY");
    return isFirstWin;
}

void DailyGame::OnStart()
{
    PUZZLE_CONTENT = {};
    PUZZLE_ASSETS.clear();
    connect(Calendar(), &BuildCalendar::daySelected, this, &DailyGame::DialogCallback);
    // Keeping the task in start_ makes IsBusy true until the unlocking and the download behind it
    // have ended.
    connect(Dialogs(), &DailyDialog::unlockChosen, this, [this](bool byCoins) { start_ = Unlock(byCoins); });
    Init();
}

Task<> DailyGame::Init()
{
    // The menu's start-up waits for this, so it is set however the sequence ends.
    CompletedVictory = false;
    const auto complete = qScopeGuard([] { CompletedVictory = true; });

    if (!GAME_SERVER && !co_await Connect())
        co_return;

    buildDay_.Init(GAME_SERVER->StartParse, Game::Utility::TimeNow());
    // Has to precede SelectMonth below, since the first visit of a day replaces the stored month
    // with today's.
    CalendarSaves::NoteVisit(buildDay_.GetNow());
    // A win is shown in its own month, even when the day has turned since.
    buildDay_.CustomDate(STARTUP_VICTORY ? CALENDAR_LEVEL.MonthKey() * 100 + 1 : CalendarSaves::SelectMonth());

    // Goes before Setup, which writes the rewards on the chests.
    Calendar()->SetRewards(GAME_SERVER->PuzzleRewards);
    Calendar()->Setup(buildDay_);
    // Not awaited, so stars and chests do not wait for the tutorial to be closed.
    BeginTutorials();
    co_await VictoryInit();
}

Task<> DailyGame::BeginTutorials()
{
    constexpr auto SeenKey = "DailyGameBegin";

    if (GameCenter::Store::LoadGame(SeenKey, -1) > 0)
        co_return;
    MenuManager::Core->SetIsMenuOpen(true);
    co_await Delay(2000ms);
    co_await ShowUntilClosed(BeginTutorial());
    MenuManager::Core->SetIsMenuOpen(false);
    // Stored only after the panel has closed, so quitting earlier brings the tutorial up again.
    GameCenter::Store::SaveGame(SeenKey, 1);
}

void DailyGame::TutorialOpen()
{
    closeAc_ = false;
    MessageManager::OpenPanel(Tutorial());
    MenuManager::Core->MenuTop()->Play("Hide");
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

void DailyGame::TutorialClose()
{
    // The flag starts as true, so closing a panel that was never opened does nothing, just like a
    // second tap.
    if (std::exchange(closeAc_, true))
        return;
    MessageManager::ClosePanel(Tutorial());
    MenuManager::Core->MenuTop()->Play("Show");
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

bool DailyGame::IsBusy() const
{
    return MenuManager::IsBusy() || start_.IsRunning();
}

// The calendar works on its own copy of the navigator, so a step shows only after another Setup,
// which also clears the chosen day.
void DailyGame::StepMonth(bool (BuildDays::*step)())
{
    if (IsBusy())
        return;
    (buildDay_.*step)();
    Calendar()->Setup(buildDay_);
    GameSound::PlaySFX(DailySounds::NEXT_MONTH);
}

} // namespace NewGame::DailyGame::DailyGame
