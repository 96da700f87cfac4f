#pragma once

#include "daily/calendar/build_calendar.h"
#include "daily/calendar/daily_dialog.h"
#include "daily/calendar/daily_game_server.h"
#include "meta/chest/level_reward.h"

namespace NewGame::DailyGame::DailyGame {

/// The calendar's page of the menu. Its class-wide state carries a day to the board and the win back.
class DailyGame : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(NewGame::DailyGame::DailyGame::BuildCalendar, Calendar, calendar)
    REFERENCE(NewGame::DailyGame::DailyGame::DailyDialog, Dialogs, dialogs)
    REFERENCE(LevelReward, PuzzleReward, puzzleReward)
    /// The panel of the first visit, and the help panel.
    REFERENCE(QQuickItem, BeginTutorial, beginTutorial)
    REFERENCE(QQuickItem, Tutorial, tutorial)

public:
    /// The configuration, as of the last time that the mode was entered.
    static inline std::optional<DailyServer> GAME_SERVER;
    static inline BuildCrossLevel PUZZLE_CONTENT;
    static inline std::vector<DailyAssets> PUZZLE_ASSETS;
    /// The day being played.
    static inline PersianDate CALENDAR_LEVEL;
    /// That day was won, and its star has yet to be shown.
    static inline bool STARTUP_VICTORY = false;
    /// False while the page hands out stars and chests.
    static inline bool CompletedVictory = false;

    /// Whether the mode may open. When it may not, the player has been told why.
    static Task<bool> Connect();
    /// Books the day being played as solved. True when it was not solved before.
    static bool PuzzleVictory();

    Q_INVOKABLE void NextMonth() { StepMonth(&BuildDays::Next); }
    Q_INVOKABLE void PreviousMonth() { StepMonth(&BuildDays::Previous); }
    Q_INVOKABLE void TutorialOpen();
    Q_INVOKABLE void TutorialClose();

private:
    void OnStart() override;

    Task<> Init();
    Task<> BeginTutorials();
    void StepMonth(bool (BuildDays::*step)());

    // Stars and chests.
    Task<> VictoryInit();
    Task<> CollectCoins();
    Task<> PickChest();

    // Unlocking and starting a day.
    void DialogCallback(DailyPlay request);
    void Dialog(PersianDate day);
    Task<> Unlock(bool byCoins);
    Task<bool> VideoCall();
    Task<> PlayGame(PersianDate day);
    /// Whether the page drops the player's orders.
    bool IsBusy() const;

    BuildDays buildDay_;
    /// The unlocking or the download of a day.
    Task<> start_;
    /// The help panel is closed, or closing.
    bool closeAc_ = true;
};

} // namespace NewGame::DailyGame::DailyGame
