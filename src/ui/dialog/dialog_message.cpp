/*
 * Puts one request at a time into the modal window and hands the player's answer back through that
 * same record. Show stores the request, publishes its fields for the view and opens the panel;
 * Answer takes the request out, fills in the click and the typed text, and runs its callback.
 * `unanswered_` is the state both share, and it is null while no answer is awaited.
 */
#include "ui/dialog/dialog_message.h"

#include "platform/device/log.h"
#include "ui/panels/panel_fades.h"
#include "ui/sound/game_sound.h"

namespace {

DialogMessage::Frame FrameOf(const DialogBox& request)
{
    using enum DialogMessage::Frame;
    // A label alone decides: a request with only a Cancel text already gets TwinWindows, whether
    // or not Verify is filled in.
    if (!request.Cancel.isEmpty() || !request.VerifyB.isEmpty() || !request.VerifyBlue.isEmpty())
        return TwinWindows;
    return request.Verify.isEmpty() ? NormalWindows : SingleWindows;
}

void LogUnheard(DialogAnswer answer)
{
    if (answer == DialogAnswer::Verify)
        Platform::Log::Info("[OK Button]");
    else if (answer == DialogAnswer::Cancel)
        Platform::Log::Info("[Cancel Button]");
    else if (answer == DialogAnswer::Close)
        Platform::Log::Info("[Close Window]");
}

} // namespace

void DialogMessage::Show(std::shared_ptr<DialogBox> request)
{
    // The displaced request is only marked, and its callback does not run. The record is shared,
    // so another holder of it can see the mark.
    if (unanswered_)
        unanswered_->Replaced = true;
    unanswered_ = std::move(request);

    // Hiding it first puts the window on top of the back key's stack.
    setVisible(false);
    Publish(*unanswered_);
    PanelFades::Open(this);
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

void DialogMessage::Answer(DialogAnswer answer)
{
    // The member is emptied before the callback runs. A second click then stops at the null check,
    // and a Show made inside the callback does not mark this answered request as replaced.
    const std::shared_ptr<DialogBox> request = std::exchange(unanswered_, nullptr);
    if (!request)
        return;
    Platform::Log::Info(QString("[EVENT ID] == %1").arg(static_cast<int>(answer)));
    request->Inputs.Click = answer;
    // Read before the callback, because a dialog shown from there publishes its own input text
    // over this one.
    request->Inputs.Text = InputText();
    if (request->Callback)
        Platform::Log::Guarded([&request] { request->Callback(*request); });
    else
        LogUnheard(answer);

    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
    // The callback may have shown the next dialog.
    if (!unanswered_)
        PanelFades::Close(this);
}

void DialogMessage::Publish(const DialogBox& request)
{
    SetWindowFrame(FrameOf(request));
    SetWindowHeight(request.Scale);
    SetTopIcon(request.TOPIcon);
    SetRightIcon(request.RIGHTIcon);
    SetTitle(request.Title);
    SetLightText(request.LightText);
    SetDarkText(request.DarkText);
    SetCurrency(request.Currency);

    SetVerifyText(request.Verify);
    // Reads back the frame set at the top of this method, so SetWindowFrame has to come first.
    // Beside other buttons the verify button is not made blue, whatever its type.
    SetIsVerifyBlue(WindowFrame() == Frame::SingleWindows && request.VerifyButtonType != BUTTON_TYPE::NORMAL);
    SetCancelText(request.Cancel);
    SetVerifyBText(request.VerifyB);
    SetVerifyBlueText(request.VerifyBlue);

    SetInfoLight(request.InfoLight);
    SetInfoDark(request.InfoDark);
    SetIsInfoShown(false);

    SetInputTitle(request.Inputs.Title);
    SetInputType(request.Inputs.ContentType);
    SetInputText(request.Inputs.Text);
}
