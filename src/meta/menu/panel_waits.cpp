/*
 * Lets a coroutine wait for a free screen or a hidden panel, and joins both waits around the
 * opening of a panel.
 */
#include "meta/menu/panel_waits.h"

#include "platform/time/wait.h"
#include "ui/shell/message_manager.h"

#include <QQuickItem>

Task<> UntilScreenFree()
{
    co_await WaitUntil(IsScreenFree);
}

Task<> UntilHidden(QQuickItem* panel)
{
    co_await WaitUntil([panel] { return !panel->isVisible(); });
}

Task<> ShowUntilClosed(QQuickItem* panel)
{
    co_await UntilScreenFree();
    MessageManager::OpenPanel(panel);
    co_await UntilHidden(panel);
}
