/*
 * Shows a series one page at a time: `Setup` hides all pages and fades in the current one, `Next`
 * closes it and moves on, and `Completed` ends the series.
 */
#include "meta/story/dialog_manager.h"

#include "platform/device/log.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

Task<> DialogManager::Setup()
{
    std::ranges::for_each(TextDialogs()->childItems(), PanelFades::Hide);
    co_await Delay(200ms);
    PanelFades::Show(TextDialogs()->childItems().value(dialogId_));
    GameSound::PlaySFX(DialogSound());
}

Task<> DialogManager::Next()
{
    // Raised at once, so that a second tap during the 200 ms wait below does nothing.
    if (std::exchange(isPause_, true))
        co_return;

    const QList<QQuickItem*> pages = TextDialogs()->childItems();
    MessageManager::ClosePanel(pages.value(dialogId_));
    if (++dialogId_ >= pages.size()) {
        Completed();
        co_return;
    }
    co_await Delay(200ms);
    Setup();
    // Stays paused if `Completed` ran during the wait.
    isPause_ = isCompleted_;
}

void DialogManager::Completed()
{
    if (std::exchange(isCompleted_, true))
        return;
    isPause_ = true;
    emit completedDialogs(Id());
    Platform::Log::Info("Finish Dialogs!");
    MessageManager::ClosePanel(this);
}
