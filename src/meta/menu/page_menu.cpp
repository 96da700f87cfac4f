/*
 * Drives the four-page menu: it publishes one flag for each page and moves between them. The GoTo
 * methods drop a call made while the menu is busy, and the ones for the daily pages also check the
 * level reached and ask a port before they go on. TurnTo then closes the current page, sets the
 * shared game mode, and lets SwitchMenu work out the flags from that mode and the page type.
 */
#include "meta/menu/page_menu.h"

#include "core/hub/game_center.h"
#include "core/ports/menu_port.h"
#include "core/server/server_events.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/menu_rules.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"
#include "play/campaign/level_script.h"
#include "play/ports/calendar_port.h"
#include "play/ports/word_guess_port.h"
#include "ui/back_key/escape_manager.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using NewGame::DailyGame::GameMode;

namespace {

bool HasReached(int level)
{
    return LevelScript::Get().LastCurrent >= level;
}

void ShowLock(GA_EventType category, Game::UI::MessageObject* lock, int level)
{
    lock->Replace({"XXXXX", QString::number(level)});
    lock->setVisible(true);
    ServerEvents::SendEvents(category, "GAME_LOCK");
}

} // namespace

void PageMenu::OnStart()
{
    Core = this;
    if (MenuState::PageType == MenuType::Menu)
        GameCenter::LevelPage = MenuPage::Menu;
    else if (GameCenter::GameMode == GameMode::Normal)
        GameCenter::LevelPage = MenuPage::Puzzle;
    SwitchMenu(MenuState::PageType);

    const QSizeF canvas = Platform::Display::Instance()->Canvas()->size();
    SetEffectsScale(MenuRules::EffectsScale(canvas.width(), canvas.height()));
    // With `LastCurrent` at 29 this lock is published as 30; from 30 on it is 0.
    SetDailyGameLock(HasReached(DailyGameLevel) ? 0 : DailyGameLevel);
    SetDailyPasswordLock(HasReached(DailyPasswordLevel) ? 0 : DailyPasswordLevel);
}

Task<> PageMenu::SwitchMenu(MenuType type)
{
    MenuState::PageType = type;
    const bool isInner = type == MenuType::Level;
    Platform::Log::Info(QString("GameMode = %1 / PageType = %2 / MainPageType = %2")
                            .arg(NameOf(GameCenter::GameMode), isInner ? "Level" : "Menu"));
    co_await Delay(2ms);

    const GameMode mode = GameCenter::GameMode;
    // Menu shows the first page only in Normal mode, and Level shows the page of the current mode.
    // Level with DailyGame, for example, sets the third flag alone.
    SetFirstMenu(!isInner && mode == GameMode::Normal);
    SetPuzzleMenu(isInner && mode == GameMode::Normal);
    SetDailyGameMenu(isInner && mode == GameMode::DailyGame);
    SetDailyPasswordMenu(isInner && mode == GameMode::DailyPassword);
}

Task<> PageMenu::TurnTo(GameMode mode, MenuType type, MenuPage page)
{
    // Kept as a local, so the back key stays paused across the awaits until this coroutine ends.
    const Hold backKey = EscapeManager::Pause();
    co_await MessageManager::ClosePage();
    // The mode must be set before SwitchMenu, which reads it after its own short delay to choose
    // the page.
    GameCenter::GameMode = mode;
    SwitchMenu(type);
    GameSound::SwitchMusic(type == MenuType::Level);
    co_await MessageManager::StartPage();
    GameCenter::LevelPage = page;
}

Task<> PageMenu::GoToFirstMenu()
{
    if (!MenuManager::IsBusy())
        co_await TurnTo(GameMode::Normal, MenuType::Menu, MenuPage::Menu);
}

Task<> PageMenu::GoToPuzzleMenu()
{
    if (MenuManager::IsBusy())
        co_return;
    if (HasReached(2)) {
        co_await TurnTo(GameMode::Normal, MenuType::Level, MenuPage::Puzzle);
    } else {
        // Below level 2 no page is turned: the signal starts the first level, and only `LevelPage`
        // is moved on here.
        emit firstLevelChosen();
        GameSound::FirstStartLevel();
        GameCenter::LevelPage = MenuPage::Puzzle;
    }
}

Task<> PageMenu::GoToDailyGameMenu()
{
    if (MenuManager::IsBusy())
        co_return;
    if (!HasReached(DailyGameLevel))
        ShowLock(GA_EventType::DailyGame, DailyGameLocked(), DailyGameLevel);
    else if (co_await Port<CalendarPort>()->Connect())
        co_await TurnTo(GameMode::DailyGame, MenuType::Level, MenuPage::DailyGame);
}

Task<> PageMenu::GoToDailyPasswordMenu()
{
    if (MenuManager::IsBusy())
        co_return;
    if (!HasReached(DailyPasswordLevel))
        ShowLock(GA_EventType::DailyPassword, DailyPasswordLocked(), DailyPasswordLevel);
    else if (co_await Port<WordGuessPort>()->Content())
        co_await TurnTo(GameMode::DailyPassword, MenuType::Level, MenuPage::DailyPassword);
}
