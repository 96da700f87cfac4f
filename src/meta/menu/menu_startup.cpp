// The start-up sequence of MenuManager: each step shows at most one window and waits until it is closed.

#include "core/cloud/cloud_manager.h"
#include "core/cloud/game_cloud.h"
#include "core/hub/app_bookkeeping.h"
#include "core/ports/menu_port.h"
#include "core/server/server_events.h"
#include "meta/antiques/antiques_script.h"
#include "meta/daily_bonus/game_daily_bonus.h"
#include "meta/gifts/update_bonus.h"
#include "meta/ladder/game_winner.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/menu_rules.h"
#include "meta/menu/page_menu.h"
#include "meta/menu/panel_waits.h"
#include "meta/share/game_social.h"
#include "meta/story/dialog_manager.h"
#include "meta/wheel/spinner_manager.h"
#include "platform/data/prefs.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "play/currency/currency_center.h"
#include "play/ports/calendar_port.h"
#include "play/ports/word_guess_port.h"
#include "ui/back_key/escape_manager.h"

using namespace Platform;
using Game::Story::StoryManager;
using GameCenter::Store::LoadGame;
using GameCenter::Store::SaveGame;
using NewGame::DailyGame::GameMode;
namespace UpdateBonus = Game::MyGame::Shop::UpdateBonus;

// The order of the steps is their priority. The first window shown usually clears `CanInvite`,
// which keeps the invitation for a later start, and an introduced daily mode ends the sequence
// early.
Task<> MenuManager::Startup()
{
    UpdateBonus::GetBonus(true);
    SetIsMenuOpen(true);
    // Frees the menu on each way out, including the early return below. Otherwise the pages and
    // the level button would stay blocked.
    const auto release = qScopeGuard([this] { SetIsMenuOpen(false); });
    SpinnerManager::Core->OpenSpinner(true);
    SpinnerManager::Core->SetSpinnerIcon(false);

    co_await AwaitArrival();
    BeginVisit();
    co_await InTurn({&MenuManager::ShowTutorial, &MenuManager::OfferStory});
    // Needs `IsSpinner` from `BeginVisit`, and comes after the tutorial and the story so that the
    // wheel does not become active under them.
    SpinnerManager::Core->Activate(visit_.IsSpinner);
    co_await InTurn({&MenuManager::CollectUpdateBonus, &MenuManager::AwaitDailyVictory});
    if (co_await IntroduceDailyMode())
        co_return;
    co_await InTurn({
        &MenuManager::AskForRating,
        &MenuManager::OfferDailyBonus,
        &MenuManager::WelcomeBack,
        &MenuManager::OfferGoldenWheel,
        &MenuManager::OfferLadder,
        &MenuManager::ShowInvitation,
        &MenuManager::ShowServerMessage,
    });
    co_await OfferCloudSave();
}

// The steps are taken by value, because the coroutine outlives the braced list that the caller
// passes and needs its own copy across the waits.
Task<> MenuManager::InTurn(std::vector<Step> steps)
{
    for (const Step step : steps) {
        co_await UntilScreenFree();
        co_await (this->*step)();
    }
}

Task<> MenuManager::AwaitArrival()
{
    co_await Delay(MenuState::PageType == MenuType::Menu ? 3s : 1s);
    // A win still being collected goes first. The extra pause applies only if there was something
    // to wait for.
    if (WinFlags::VictoryPause) {
        co_await WaitUntil([] { return !WinFlags::VictoryPause; });
        co_await Delay(500ms);
    }
}

void MenuManager::BeginVisit()
{
    const int level = LevelScript::Get().Current;
    GameCenter::Level = level;
    // A fresh `Visit` also resets `CanInvite` to true. The level is fixed here, after the wait for
    // arrival, so that the steps judge by the same number.
    visit_ = {.Level = level, .IsSpinner = level >= Settings()->SpinnerLevel() && GameCenter::GameDate.Active};
}

Task<> MenuManager::ShowTutorial()
{
    static constexpr auto LastShownKey = "MenuTurorial";

    std::vector<int> levels;
    std::ranges::transform(Settings()->Tutorials, std::back_inserter(levels), &DisplayTutorials::Level);
    // The default of -1 stands for no tutorial shown yet, which lets the series begin at any entry
    // that matches the level.
    const std::optional<int> due = MenuRules::NextTutorial(levels, LoadGame(LastShownKey, -1), visit_.Level);
    if (!due)
        co_return;

    QQuickItem* panel = Settings()->Tutorials[*due]->Main();
    // The index is captured by value, since the connection below can outlive this coroutine. For a
    // dialog sequence the save runs twice with the same index, which changes nothing.
    const auto markShown = [index = *due] { SaveGame(LastShownKey, index); };
    // A sequence pays before it has faded out, and a quit in between must not bring it back.
    if (const auto* sequence = qobject_cast<DialogManager*>(panel))
        connect(sequence, &DialogManager::completedDialogs, this, markShown);
    co_await ShowUntilClosed(panel);
    markShown();
    // Set only after a tutorial was really shown; the early return above leaves the invitation
    // possible.
    visit_.CanInvite = false;
    co_await Delay(200ms);
}

Task<> MenuManager::OfferStory()
{
    if (!StoryManager::CheckStory())
        co_return;
    const MenuPage page = GameCenter::LevelPage;
    // On other pages the story is left to `StoryWait`, which is not awaited, so the rest of the
    // start-up goes on meanwhile. A player at level 1 is told it on whichever page is open.
    if (page != MenuPage::Puzzle && page != MenuPage::Level && visit_.Level > 1) {
        StoryWait();
        co_return;
    }

    // Keeps the back key paused until this step returns, so the story cannot be left halfway by
    // it.
    const Hold backKey = EscapeManager::Pause();
    co_await TellStory();
    co_await Delay(100ms);
}

Task<> MenuManager::StoryWait()
{
    co_await GameDelay(0.5s);
    co_await WaitUntil([] { return GameCenter::LevelPage == MenuPage::Puzzle; });
    // Asked again, because the player may have taken long to reach the page and the story may no
    // longer be due.
    if (!StoryManager::CheckStory())
        co_return;

    // This task runs beside `Startup`, whose guard may have freed the menu long ago, so it marks
    // the menu busy itself.
    SetIsMenuOpen(true);
    const auto release = qScopeGuard([this] { SetIsMenuOpen(false); });
    // A win that was left uncollected begins on the same page, and comes first.
    co_await WaitUntil([] { return !WinFlags::VictoryPause && IsScreenFree(); });
    // Paused only now: during the wait above, the player may need the back key to close other
    // windows.
    const Hold backKey = EscapeManager::Pause();
    co_await TellStory();
}

Task<> MenuManager::TellStory()
{
    co_await Settings()->GameStory()->CallStory();
    // The story can leave the antiques screen open, and the step is not over until that is closed
    // too.
    co_await WaitUntil([] { return !AntiquesScript::IsShown(); });
}

Task<> MenuManager::CollectUpdateBonus()
{
    if (!UpdateBonus::ReadyForReward)
        co_return;
    visit_.CanInvite = false;
    co_await UpdateBonus::GetBonus();
    co_await Delay(300ms);
}

Task<> MenuManager::AwaitDailyVictory()
{
    const GameMode mode = GameCenter::GameMode;
    // There is a daily win to wait for only when the player comes back from a daily mode to the
    // level page.
    if (mode == GameMode::Normal || MenuState::PageType != MenuType::Level)
        co_return;

    // The mode is captured by value, so a change of `GameCenter::GameMode` during the wait does
    // not switch the port that is asked.
    co_await WaitUntil([mode] {
        return mode == GameMode::DailyGame ? Port<CalendarPort>()->CompletedVictory()
                                           : Port<WordGuessPort>()->CompletedVictory();
    });
    co_await Delay(1s);
}

Task<bool> MenuManager::IntroduceDailyMode()
{
    struct Introduction {
        int Level;
        const char* Key;
        QQuickItem* Panel;
    };
    const Introduction introductions[] = {
        {PageMenu::DailyGameLevel, "DailyGameMenu", DailyGameRun()},
        {PageMenu::DailyPasswordLevel, "DailyPasswordMenu", DailyPasswordRun()},
    };

    // At most one mode is introduced per start. A player who is past both levels meets the
    // calendar first and the word guess at the next start.
    for (const Introduction& introduction : introductions) {
        if (visit_.Level < introduction.Level || LoadGame(introduction.Key, 0) > 0)
            continue;
        co_await ShowUntilClosed(introduction.Panel);
        co_await Delay(100ms);
        // Saved only after the window has closed, so a quit while it is open brings the
        // introduction back.
        SaveGame(introduction.Key, 1);

        // The new mode's button is on the first page, and a busy menu would not turn to it.
        SetIsMenuOpen(false);
        if (MenuState::PageType == MenuType::Level)
            PageMenu::Core->GoToFirstMenu();
        co_return true;
    }
    co_return false;
}

Task<> MenuManager::AskForRating()
{
    RatePrompt()->RateUpdate();
    // `RateUpdate` returns nothing, so the panel's visibility tells whether the prompt was due.
    if (!RatePrompt()->Panel()->isVisible())
        co_return;
    visit_.CanInvite = false;
    co_await UntilHidden(RatePrompt()->Panel());
    co_await Delay(200ms);
}

Task<> MenuManager::OfferDailyBonus()
{
    // Below the level set for it, readiness is not even asked.
    if (visit_.Level < Settings()->DailyBonusLevel() || !GameDailyBonus::IsReady())
        co_return;
    visit_.CanInvite = false;
    co_await GameDailyBonus::Core->ShowUntilClaimed();
}

Task<> MenuManager::WelcomeBack()
{
    // Without an active game date the absence is not judged, and the visit is not recorded either.
    if (!GameCenter::GameDate.Active)
        co_return;

    // Read before `SetVisitHours` runs, and held for the rest of the step.
    const int hours = GameCenter::App::GetVisitHours();
    Log::Info(QString("Visit Time = %1 Hour").arg(hours));
    GameCenter::App::SetVisitHours();
    const int days = hours / 24;
    const int releaseDays = GameCenter::App::GetReleaseDays();
    Log::Info(QString("Days : %1/%2").arg(days).arg(releaseDays));

    // An absence of 50 hours is only reported, as 2 days. One of 130 hours brings the gift,
    // provided that the game has been out for more than 5 days.
    switch (MenuRules::JudgeAbsence(hours, releaseDays)) {
    case MenuRules::Absence::Short: break;
    case MenuRules::Absence::Noted:
        ServerEvents::SendEvents(GA_EventType::Gift, QString("ONLINE_AFTER_%1_DAY").arg(days));
        break;
    case MenuRules::Absence::Rewarded:
        visit_.CanInvite = false;
        co_await CollectOldUsers(hours);
        break;
    case MenuRules::Absence::Untrusted:
        ServerEvents::SendEvents(GA_EventType::Gift, QString("ONLINE_BLOCKED_%1_DAY").arg(days));
        break;
    }
}

Task<> MenuManager::CollectOldUsers(int hoursAway)
{
    // Both events go out before the box opens, so they are sent even if the player quits without
    // taking the gift.
    ServerEvents::SendEvents(GA_EventType::Gift, "GIFT_OLD_USERS");
    ServerEvents::SendEvents(GA_EventType::Gift, QString("GIFT_OLD_USERS_AFTER_%1_DAY").arg(hoursAway / 24));
    co_await Game::MyGame::CurrencyCenter::RewardBox({.Coins = 100, .Rings = 8, .Letter = 1, .Erase = 1},
                                                     "خـوش آمـدیـد\nهـدیـه ویژه ولمورینتا", "دریافت",
                                                     CurrencyItems::BackgroundRed);
    co_await Delay(300ms);
}

Task<> MenuManager::OfferGoldenWheel()
{
    SpinnerManager* wheel = SpinnerManager::Core.Get();
    // The count is advanced below whether or not the wheel opened. If the wheel is not golden when
    // the count is 0, the next chance comes four starts later.
    if (visit_.IsSpinner && IsSpinnersOpen == 0 && SpinnerManager::MODE == SpinnerManager::SpinnerType::Gold) {
        visit_.CanInvite = false;
        wheel->OpenSpinner();
    }
    IsSpinnersOpen = MenuRules::NextWheelCount(IsSpinnersOpen, visit_.IsSpinner);
    // Also covers a wheel that the player opened by hand.
    co_await WaitUntil([wheel] { return !wheel->IsOpen(); });
    co_await Delay(200ms);
}

Task<> MenuManager::OfferLadder()
{
    using Game::MyGame::GameWinner;
    if (visit_.Level < GameWinner::LEVEL_UNLOCK || !GameCenter::GameDate.Active || !GameWinner::IsCanOpen())
        co_return;

    visit_.CanInvite = false;
    QQuickItem* panel = GameWinner::Core->Panel();
    GameWinner::Core->OpenAuto();
    // Gives the panel time to appear; a wait for it to hide could otherwise end before it was ever
    // visible.
    co_await Delay(300ms);
    co_await UntilHidden(panel);
    // It comes back on the next stage once a chest has been collected.
    co_await Delay(200ms);
    if (panel->isVisible()) {
        co_await UntilHidden(panel);
        co_await Delay(100ms);
    }
}

Task<> MenuManager::ShowInvitation()
{
    const DisplayTutorials* invite = GetTurorials(Settings()->Invite, visit_.Level);
    Log::Info(QString("Invite: ") + (invite ? "True" : "False"));
    if (!invite)
        co_return;
    Log::Info(QString("Invite: %1 :: %2 > %3")
                  .arg(invite->Name(), QString::number(invite->Level()), visit_.CanInvite ? "True" : "False"));
    // The invitation is not marked as shown here, so it comes up again at a later start.
    if (!visit_.CanInvite)
        co_return;

    co_await ShowUntilClosed(invite->Main());
    co_await Delay(100ms);
    // From now on `GetTurorials` passes over this entry and can reach the next one in the list.
    SaveGame(invite->Name(), 1);
    // The invitation can lead to the social panel, which must be closed before the next step.
    co_await WaitUntil([] { return !GameSocial::IsOpen(); });
    co_await Delay(200ms);
    Log::Info("Social Panel Cloded!");
}

Task<> MenuManager::ShowServerMessage()
{
    constexpr int FirstLevel = 5;
    if (visit_.Level >= FirstLevel && GameCenter::Server)
        GameCenter::Server->Dialog();
    // Nothing is awaited here; the statement makes the method a coroutine, as `Step` requires. The
    // next wait for a free screen covers a message that the server opens.
    co_return;
}

Task<> MenuManager::OfferCloudSave()
{
    constexpr auto OfferedKey = "CloudStartup";
    if (Game::Cloud::GameCloud::Instance()->IsActive() || Prefs::GetInt(OfferedKey) != 0)
        co_return;

    co_await Delay(100ms);
    co_await UntilScreenFree();
    co_await Delay(500ms);
    // Checked a second time, so that a window which opened during the half second goes first.
    co_await UntilScreenFree();
    Game::Cloud::CloudManager::Instance->Call();
    // Stored whatever the player answers, so the offer is made once.
    Prefs::Set(OfferedKey, 1);
}
