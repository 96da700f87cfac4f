/*
 * Turns an item's showing into a question and the player's click into a signal. OnEnable starts
 * AskQuestion, which waits out the delay, builds the request from the localisation table, awaits
 * the dialog and passes a real answer to Answer before hiding the item. `isAsking_` spans the
 * delay and the dialog, so that showing the item again meanwhile does not ask twice.
 */
#include "ui/dialog/message_object.h"

#include "ui/localization/game_localization.h"

namespace Game::UI {

using GameMessage::ClickType;
using Localization::GameLocalization;

void MessageObject::Replace(const TextReplace& replacement)
{
    if (std::ranges::count(replaceList_, replacement.Code, &TextReplace::Code) == 0)
        replaceList_.push_back(replacement);
}

QString MessageObject::GetReplaceChange(const QString& text) const
{
    for (const auto& [code, replacement] : replaceList_) {
        // Works on a copy, as QString::replace changes the string in place. An empty code would
        // match between all characters, so its result is thrown away. With A to B listed before B
        // to C, the text "A" becomes "B" and not "C".
        if (const QString changed = QString(text).replace(code, replacement); !code.isEmpty() && changed != text)
            return changed;
    }
    return text;
}

void MessageObject::Restart()
{
    // Lets the next showing ask, even if an earlier question is still pending.
    isAsking_ = false;
    CompleteCallback = nullptr;
}

void MessageObject::OnEnable()
{
    if (StartAfterTurningOn())
        AskQuestion();
    if (PopupStartAfterTurningOn())
        PlayPopup();
}

Task<> MessageObject::AskQuestion()
{
    if (isAsking_)
        co_return;
    // In the quiet time of a scene the request would be dropped, so the item hides without asking;
    // it has to be shown again to ask.
    if (!GameMessage::CanUsing()) {
        setVisible(false);
        co_return;
    }
    isAsking_ = true;
    if (MillisecondsDelay() > 0)
        co_await Delay(1ms * MillisecondsDelay());
    const GameMessage::InputBox answer = co_await GameMessage::Ask(BuildRequest());
    isAsking_ = false;
    // `None` means that the dialog was dropped or replaced: no signal is sent and
    // `CompleteCallback` does not run, but the item still hides.
    if (answer.Click != ClickType::None)
        Answer(answer);
    setVisible(false);
}

Task<> MessageObject::PlayPopup()
{
    if (PopupMillisecondsDelay() > 0)
        co_await Delay(1ms * PopupMillisecondsDelay());
    const QString title = GameLocalization::Load(PopupTable()).Row(0, GameLocalization::RowType::ByElement).Text;
    if (!title.isEmpty() && !StartAfterTurningOn())
        setVisible(false);
}

GameMessage::DialogBox MessageObject::BuildRequest() const
{
    using Type = GameLocalization::Type;
    const auto table = GameLocalization::Load(Table());
    const auto text = [&](Type type, int order = 0) { return GetReplaceChange(table.Get(type, order).Text); };
    const TextType mode = TextMode();

    // Up puts text 0 above, Down puts the same text 0 below, and Both puts text 0 above and text 1
    // below. The input row's title is taken as the table has it, without replacements.
    return {.Title = text(Type::Tile),
            .Text = mode == TextType::Down ? QString() : text(Type::Text),
            .TextDown = mode == TextType::Up ? QString() : text(Type::Text, mode == TextType::Both ? 1 : 0),
            .Verify = text(Type::ButtonVerify),
            .VerifyBlue = text(Type::ButtonVerify2),
            .Cancel = text(Type::ButtonCancel),
            .Currency = GetReplaceChange(CurrencyNumber()),
            .Scale = WindowHeight(),
            .Inputs = {.Title = table.Get(Type::Input).Text, .ContentType = ContentType()}};
}

void MessageObject::Answer(const GameMessage::InputBox& answer)
{
    if (answer.Click == ClickType::Verify)
        emit verifyCallback();
    else if (answer.Click == ClickType::Cancel)
        emit cancelCallback();
    else
        emit closeCallback();
    // Calls a copy, because the callback may call Restart, which empties the member while the
    // function is still running.
    if (const auto complete = CompleteCallback)
        complete({.Inputs = answer});
}

} // namespace Game::UI
