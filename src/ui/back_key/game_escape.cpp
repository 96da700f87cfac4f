/*
 * Keeps a scene's open panels in a stack and lets the back key act on the last one. An
 * EscapeScript adds itself when enabled and removes itself when disabled, so a panel hidden by any
 * means leaves the stack through Remove, which may also reopen a remembered panel. Both can
 * request a change of the shared background, whose signal goes out a frame later.
 */
#include "ui/back_key/game_escape.h"

#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "ui/dialog/game_message.h"

namespace Game::GameApp {
namespace {

constexpr Seconds TimeBetweenPresses = 0.25s;

QString TextOf(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void EscapeScript::Close()
{
    if (Panel()->isVisible())
        UI::GameMessage::ClosePanel(Panel());
}

void EscapeScript::OnEnable()
{
    if (GameEscape::Core)
        GameEscape::Core->Add(this);
    UI::GameMessage::OpenPanel(Panel());
}

void EscapeScript::OnDisable()
{
    if (GameEscape::Core)
        GameEscape::Core->Remove(this);
}

void GameEscape::OnCreated()
{
    Core = this;
    escapeTimer_ = Platform::FrameClock::RealTime();
    connect(Platform::AppEvents::Instance(), &Platform::AppEvents::BackPressed, this, &GameEscape::HandlePress);
}

void GameEscape::HandlePress()
{
    const Seconds now = Platform::FrameClock::RealTime();
    // Ignored presses do not restart the interval: after a press at 0 s, one at 0.2 s is dropped
    // and one at 0.3 s counts. OnCreated starts the timer, so the first 0.25 s of a scene ignore
    // the key too.
    if (now - escapeTimer_ < TimeBetweenPresses)
        return;
    escapeTimer_ = now;
    Debug(QString("Escape Numbers: %1").arg(escape_.size()));
    Debug(QString("Keep History Escape Numbers: %1").arg(keepHistoryEscape_.size()));
    if (IsOpen())
        Close();
    else
        emit callbackEmpty();
}

void GameEscape::Close()
{
    if (!IsOpen())
        return;
    EscapeScript* top = escape_.back();
    Debug("IsBlocked: " + TextOf(top->IsBlocked()));
    if (top->IsBlocked())
        return;
    if (top->HideAfterRemove()) {
        // Taken off before the fade, so that a press during it reaches the next panel; Remove then
        // finds no entry to erase.
        const bool wasRemoved = escape_.removeOne(top);
        Debug(QString("Closed By Escape %1 = %2").arg(top->Panel()->objectName(), TextOf(wasRemoved)));
        PanelFades::Hide(top->Panel());
    }
    emit top->callback();
    emit callback();
}

void GameEscape::Add(EscapeScript* panel)
{
    escape_.append(panel);
    RequestBackground(true, panel->BackgroundIsOff());
}

void GameEscape::Remove(EscapeScript* panel)
{
    escape_.removeOne(panel);
    // The last remembered panel is taken out before this one is put in, so a panel does not reopen
    // itself by closing.
    if (!keepHistoryEscape_.empty()) {
        if (const auto waiting = keepHistoryEscape_.takeLast(); Platform::IsAlive(waiting))
            waiting->Panel()->setVisible(true);
    }
    if (panel->KeepHistory())
        keepHistoryEscape_.append(panel);
    if (escape_.empty() && keepHistoryEscape_.empty())
        RequestBackground(false, panel->BackgroundIsOff());
}

void GameEscape::RequestBackground(bool isOpen, bool forceOff)
{
    // Replaces a request still waiting for its frame, so closing one panel and opening another
    // together gives a single signal.
    backgroundRequest_.Cancel();
    backgroundRequest_ = SetBackground(isOpen, forceOff);
}

Task<> GameEscape::SetBackground(bool isOpen, bool forceOff)
{
    co_await NextFrame();
    // A close request still opens the background if either list has filled meanwhile; forceOff
    // overrides both.
    isOpen = !forceOff && (isOpen || !escape_.empty() || !keepHistoryEscape_.empty());
    Debug("SetBackground = " + TextOf(isOpen));
    if (isOpen)
        emit backgroundOpenCallback();
    else
        emit backgroundCloseCallback();
}

void GameEscape::Debug(const QString& text) const
{
    if (IsDebug())
        Platform::Log::Info(text);
}

} // namespace Game::GameApp
