/*
 * Combines the visibility of the reward window with the open state of dialogs and panels; a
 * missing reward window counts as closed.
 */
#include "ui/shell/screen_free.h"

#include "ui/back_key/windows_panel.h"
#include "ui/reward/dialog_reward.h"
#include "ui/shell/message_manager.h"

bool IsScreenFree()
{
    const bool isRewarding = DialogReward::Core && DialogReward::Core->isVisible();
    return !isRewarding && !MessageManager::IsOpen() && !Game::GameApp::WindowsPanel::IsOpen();
}
