/*
 * Turns a back press into one action. HandlePress runs the close function of the newest window in
 * the stack or, when the stack is empty, AskToLeave, which chooses by scene and page. The stack
 * and the flags are file-wide, not per manager. After a press has started a close, the key stays
 * inert until Remove or Restart lowers isEscape.
 */
#include "ui/back_key/escape_manager.h"

#include "core/hub/game_center.h"
#include "core/ports/menu_port.h"
#include "core/utility/language.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/scene/scenes.h"
#include "ui/ports/launch_port.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace {

struct StackedWindow {
    const QObject* Window;
    std::function<void()> Close;
};

std::vector<StackedWindow> escapeList;
/// A press is still closing its window.
bool isEscape = false;
// A count, so that holds can overlap: with two taken and one released it is 1, and the key stays
// blocked.
int pauseHolds = 0;

Task<> AskToQuit(DialogBox question)
{
    if (co_await MessageManager::Confirm(std::move(question))) {
        Platform::Log::Info("App is Quit");
        Platform::AppEvents::Instance()->Quit();
    }
}

QString ExitLevelText()
{
    using NewGame::DailyGame::GameMode;
    if (GameCenter::GameMode == GameMode::DailyGame)
        return "آیا می\u200Cخواهید از بازی روزانه خارج شوید؟";
    if (GameCenter::GameMode == GameMode::DailyPassword)
        return "آیا می\u200Cخواهید از چالش روزانه خارج شوید؟";
    return "آیا می\u200Cخواهید از مرحله خارج شوید؟";
}

Task<> AskToExitLevel()
{
    using Platform::Scenes;
    const int level = Scenes::Core->ActiveIndex();
    const auto question = MessageManager::Dialog(
        DialogBox{.Title = "خروج از مرحله", .LightText = ExitLevelText(), .Verify = "بله", .Cancel = "خیر"});
    co_await WaitUntil([&] { return !question->IsWaiting() || Scenes::Core->ActiveIndex() != level; });
    if (question->IsWaiting()) {
        // The level has been left meanwhile, and a yes would now leave the menu.
        MessageManager::DialogCall(DialogAnswer::Close);
    } else if (question->Inputs.Click == DialogAnswer::Verify) {
        Platform::Log::Info("Exit Level");
        Port<LaunchPort>()->MainMenu();
    }
}

} // namespace

Hold EscapeManager::Pause()
{
    ++pauseHolds;
    return Hold([] { --pauseHolds; });
}

bool EscapeManager::IsPaused()
{
    return PauseEscape || pauseHolds > 0;
}

void EscapeManager::Restart()
{
    isEscape = false;
}

void EscapeManager::Add(const QObject* window, std::function<void()> close)
{
    // A window added twice keeps one entry, moved to the top with its new close function.
    Remove(window);
    escapeList.push_back({window, std::move(close)});
}

void EscapeManager::Remove(const QObject* window)
{
    std::erase_if(escapeList, [window](const StackedWindow& entry) { return entry.Window == window; });
    // Runs even if the window was not in the stack, so adding or removing any window revives the
    // key.
    Restart();
}

void EscapeManager::OnCreated()
{
    // The stack outlives a scene, so old entries go here, and windows must add themselves after
    // this or be lost. Pause holds are not reset and carry over.
    escapeList.clear();
    Restart();
    connect(Platform::AppEvents::Instance(), &Platform::AppEvents::BackPressed, this,
            [this] { Platform::Log::Guarded([this] { HandlePress(); }); });
}

void EscapeManager::HandlePress()
{
    if (IsPaused() || isEscape)
        return;
    if (escapeList.empty()) {
        AskToLeave();
        return;
    }
    // Raised before the close function runs, because that may call Remove at once; raised
    // afterwards, the flag would stay up and block the next press.
    isEscape = true;
    // A copy, since closing changes the stack.
    const auto close = escapeList.back().Close;
    close();
}

void EscapeManager::AskToLeave() const
{
    // In a level the MainMenu property decides, elsewhere the current page. A level with MainMenu
    // false asks about leaving it or, without Persian support, about quitting; a page other than
    // Menu goes home without asking.
    if (Level() ? MainMenu() : MenuState::PageType == MenuType::Menu) {
        AskToQuit({.Title = "تایید خروج",
                   .LightText = "آیا می\u200Cخواهید از بازی خارج شوید؟",
                   .Verify = "خروج",
                   .Cancel = "لغو"});
        GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    } else if (!Level()) {
        Port<LaunchPort>()->HomeMenu();
    } else if (Game::Utility::PersianSupport()) {
        AskToExitLevel();
    } else {
        AskToQuit(
            {.Title = "Game Exit", .LightText = "Do you want to exit the game?", .Verify = "Yes", .Cancel = "No"});
    }
}
