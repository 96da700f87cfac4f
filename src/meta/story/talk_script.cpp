/*
 * Puts a line's text, pose and button label into the published properties, then reveals the
 * buttons on a timer.
 */
#include "meta/story/talk_script.h"

namespace Game::Story {

void TalkScript::SetStory(QString text, const QString& icon)
{
    SetText(text.replace("  ", " "));
    SetObject(icon);
}

void TalkScript::Set(CharaterType type, const QString& pose, const QString& button, bool canSkip)
{
    const bool canContinue = button != "***";
    SetSpeaksAtRight(type == CharaterType::Velmorinta);
    SetPose(pose);
    SetContinueButton(false);
    SetSkipButton(false);
    SetContinueText(!canContinue ? QString() : button.isEmpty() ? QString("ادامه...") : button);

    // Otherwise the previous line's timer could reveal its buttons on this line.
    offering_.Cancel();
    offering_ = OfferButtons(canContinue, canSkip);
}

Task<> TalkScript::OfferButtons(bool canContinue, bool canSkip)
{
    // 100 characters wait 1300 ms; up to 76 wait one second, and 177 or more wait 2300 ms.
    co_await Delay(std::clamp<Seconds>(13ms * Text().size(), 1000ms, 2300ms));
    SetContinueButton(canContinue);
    co_await Delay(500ms);
    SetSkipButton(canSkip);
}

} // namespace Game::Story
