#include "ui/back_key/escape.h"

#include "ui/back_key/escape_manager.h"
#include "ui/shell/message_manager.h"

void Escape::OnEnable()
{
    WindowsPanel::OnEnable();
    EscapeManager::Add(this, [this] { Close(); });
}

void Escape::OnDisable()
{
    EscapeManager::Remove(this);
    WindowsPanel::OnDisable();
    if (!isVisible())
        emit closed();
}

Task<> Escape::Close()
{
    const Task<> fade = MessageManager::ClosePanel(Panel());
    emit escaped();
    co_await fade;
    // A panel that was opened again during its fade never left the stack, and the key must not stay inert.
    if (isVisible())
        EscapeManager::Restart();
}

void DialogEscape::OnEnable()
{
    EscapeManager::Add(this, [] { MessageManager::DialogCall(DialogAnswer::Close); });
}

void DialogEscape::OnDisable()
{
    EscapeManager::Remove(this);
}
