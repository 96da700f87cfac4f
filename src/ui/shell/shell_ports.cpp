/*
 * Carries the core's questions, notices and busy state to the shell. A question runs as a task of
 * its own: `Ask` waits for the player and then hands true or false to the message's callback.
 */
#include "ui/shell/shell_ports.h"

#include "ui/curtain/game_loading.h"
#include "ui/shell/message_manager.h"

namespace {

/// A replaced question counts as declined, so that whoever waits for it can end.
Task<> Ask(DialogPort::Message message)
{
    // Only the verify button gives true; cancelling, being replaced and having no dialog window
    // all give false.
    const bool verified = co_await MessageManager::Confirm({.Farsi = message.Farsi,
                                                            .Title = message.Title,
                                                            .LightText = message.LightText,
                                                            .DarkText = message.DarkText,
                                                            .Verify = message.Verify,
                                                            .Cancel = message.Cancel,
                                                            .Scale = message.Scale});
    if (message.OnAnswer)
        message.OnAnswer(verified);
}

} // namespace

void ShellDialogs::Dialog(const Message& message)
{
    // Returns before the player has answered. The task takes its own copy of the message, since
    // the caller's may be gone by then.
    Ask(message);
}

void ShellDialogs::Print(const QString& text, Seconds stay)
{
    MessageManager::Print(text, stay);
}

void ShellDialogs::SetBusy(bool busy)
{
    if (busy)
        GameLoading::Open();
    else
        GameLoading::Close();
}
