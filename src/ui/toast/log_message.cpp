/*
 * Shows one message at a time: Print cancels the running sequence before starting its own, so an
 * older message's closing steps cannot hide the newer one.
 */
#include "ui/toast/log_message.h"

#include "ui/panels/panel_fades.h"

void LogMessage::Print(const QString& log, bool back, Seconds timer, double top)
{
    showing_.Cancel();
    SetText(log);
    SetRise(top);
    showing_ = Play(back, timer);
}

Task<> LogMessage::Play(bool back, Seconds timer)
{
    PanelFades::Open(this);
    SetIsShown(true);
    Logs()->Play("MessagePrint");
    co_await GameDelay(timer);

    Logs()->Play("MessagePrintInvert");
    if (back)
        PanelFades::Close(this);
    co_await GameDelay(0.5s);
    SetIsShown(false);
}
