/*
 * Forwards static calls to the dialog, reward and toast windows through their `Core` slots, and
 * turns the player's answers into results that a task can await. A wait polls shared state: `Ask`
 * watches the record that `Dialog` handed to the window, and `ShowReward` watches a flag that the
 * request's callback sets. The click blocker follows one switch and a count of holds, both kept at
 * file level.
 */
#include "ui/shell/message_manager.h"

#include "core/hub/game_center.h"
#include "ui/dialog/dialog_message.h"
#include "ui/panels/panel_fades.h"
#include "ui/reward/dialog_reward.h"
#include "ui/toast/log_message.h"

namespace {

using GameCenter::Message::Log;

// Two separate reasons to block, so that neither undoes the other: with two holds out,
// `OnGlobalClick(true)` leaves the blocker up until both are released.
bool areClicksOff = false;
int clickHolds = 0;

} // namespace

void MessageManager::OnCreated()
{
    Log = this;
}

std::shared_ptr<const DialogBox> MessageManager::Dialog(DialogBox request)
{
    const auto shown = std::make_shared<DialogBox>(std::move(request));
    // Clears any answer that the caller's request already carried, which would otherwise pass for
    // the player's.
    shown->Inputs.Click = DialogAnswer::None;
    // With no window nobody can answer, so the record counts as replaced from the start and `Ask`
    // does not wait on it.
    shown->Replaced = !DialogMessage::Core;
    if (DialogMessage::Core)
        DialogMessage::Core->Show(shown);
    return shown;
}

Task<InputBox> MessageManager::Ask(DialogBox request)
{
    const auto shown = Dialog(std::move(request));
    co_await WaitUntil([&shown] { return !shown->IsWaiting(); });
    co_return shown->Inputs;
}

Task<bool> MessageManager::Confirm(DialogBox request)
{
    const InputBox answer = co_await Ask(std::move(request));
    co_return answer.Click == DialogAnswer::Verify;
}

void MessageManager::DialogCall(DialogAnswer answer)
{
    if (DialogMessage::Core)
        DialogMessage::Core->Answer(answer);
}

bool MessageManager::IsOpen()
{
    return DialogMessage::Core && DialogMessage::Core->isVisible();
}

void MessageManager::Dialog(RewardBox request)
{
    if (DialogReward::Core)
        DialogReward::Core->Show(std::move(request));
}

Task<> MessageManager::ShowReward(RewardBox request)
{
    // Starts out true when there is no reward window, since the callback would then never run. The
    // flag is shared because the callback may outlive a wait that was cancelled.
    const auto isConfirmed = std::make_shared<bool>(!DialogReward::Core);
    // Wraps the caller's callback, which still runs, after the flag is set. A later request that
    // takes the window runs it too, so the wait ends then as well.
    request.Callback = [isConfirmed, callback = std::move(request.Callback)](const RewardBox& shown) {
        *isConfirmed = true;
        if (callback)
            callback(shown);
    };
    Dialog(std::move(request));
    co_await WaitUntil([&isConfirmed] { return *isConfirmed; });
}

void MessageManager::RewardCall()
{
    if (DialogReward::Core)
        DialogReward::Core->Confirm();
}

QQuickItem* MessageManager::FirstRewardIcon()
{
    return DialogReward::Core ? DialogReward::Core->FirstIcon() : nullptr;
}

void MessageManager::Print(const QString& log, bool back, Seconds timer, double top)
{
    if (LogMessage::Core)
        LogMessage::Core->Print(log, back, timer, top);
}

void MessageManager::Print()
{
    ClosePanel(LogMessage::Core.Get());
}

Task<> MessageManager::OpenPanel(QQuickItem* panel)
{
    return PanelFades::Open(panel);
}

Task<> MessageManager::ClosePanel(QQuickItem* panel)
{
    return PanelFades::Close(panel);
}

void MessageManager::OnGlobalClick(bool isActive)
{
    areClicksOff = !isActive;
    UpdateClickBlocker();
}

Hold MessageManager::BlockClicks()
{
    ++clickHolds;
    UpdateClickBlocker();
    // The caller must keep the returned hold: dropping it lowers the count again at once.
    return Hold([] {
        --clickHolds;
        UpdateClickBlocker();
    });
}

void MessageManager::UpdateClickBlocker()
{
    if (Log)
        Log->SetPauseClick(areClicksOff || clickHolds > 0);
}
