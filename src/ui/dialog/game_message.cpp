/*
 * Makes dialog requests wait their turn and converts between this namespace's records and the
 * global ones of the same names. Ask drops a request that comes too early, waits until no dialog
 * is open, passes the translated request to MessageManager and translates the answer back. Dialog
 * takes the same path without waiting for the answer.
 */
#include "ui/dialog/game_message.h"

#include "platform/scene/scenes.h"
#include "ui/shell/message_manager.h"

namespace Game::UI::GameMessage {
namespace {

constexpr Seconds QuietTime = 1.25s;

InputBox Translate(const ::InputBox& answer)
{
    // Any answer other than these three becomes `None`, which callers read as no answer.
    const ClickType click = answer.Click == DialogAnswer::Verify   ? ClickType::Verify
                            : answer.Click == DialogAnswer::Cancel ? ClickType::Cancel
                            : answer.Click == DialogAnswer::Close  ? ClickType::Close
                                                                   : ClickType::None;
    return {.Click = click, .Title = answer.Title, .Text = answer.Text, .ContentType = answer.ContentType};
}

::DialogBox Translate(const DialogBox& request)
{
    const InputBox& row = request.Inputs;
    ::DialogBox box{.Title = request.Title,
                    .LightText = request.Text,
                    .DarkText = request.TextDown,
                    .Verify = request.Verify,
                    .Cancel = request.Cancel,
                    .VerifyBlue = request.VerifyBlue,
                    .Currency = request.Currency,
                    .Scale = request.Scale,
                    .Url = request.Url,
                    .Inputs = {.Title = row.Title, .Text = row.Text, .ContentType = row.ContentType}};
    // Wrapped only when there is a callback: a lambda around an empty function would itself count
    // as set, and calling it would throw. The lambda holds its own copy, so it does not depend on
    // `request` living on.
    if (request.Callback)
        box.Callback = [callback = request.Callback](const ::DialogBox& shown) {
            callback(ConvertOldToNew(shown));
        };
    return box;
}

} // namespace

bool CanUsing()
{
    return Platform::Scenes::Core && Platform::Scenes::Core->TimeSinceLoad() >= QuietTime;
}

bool GetOpen()
{
    return MessageManager::IsOpen();
}

void Dialog(DialogBox request)
{
    Ask(std::move(request));
}

Task<InputBox> Ask(DialogBox request)
{
    // Checked once, before the wait for the window; the default record returned here has `None` as
    // its click.
    if (!CanUsing())
        co_return {};
    // The check is repeated after each frame, since another request may have taken the window in
    // the meantime.
    while (GetOpen())
        co_await NextFrame();
    co_return Translate(co_await MessageManager::Ask(Translate(request)));
}

DialogBox ConvertOldToNew(const ::DialogBox& answered)
{
    // The other fields keep their defaults, so a callback sees an empty Title and a Scale of 800
    // whatever the dialog showed.
    return {.Inputs = Translate(answered.Inputs)};
}

Task<> Fade(QQuickItem* panel, FadeMode mode, Seconds duration)
{
    return PanelFades::Fade(panel, mode, duration);
}

void OpenPanel(QQuickItem* panel)
{
    GameMessage::Fade(panel, FadeMode::In);
}

void ClosePanel(QQuickItem* panel)
{
    GameMessage::Fade(panel, FadeMode::Out);
}

} // namespace Game::UI::GameMessage
