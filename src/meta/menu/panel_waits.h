#pragma once

#include "platform/time/task.h"

class QQuickItem;

/// No panel, dialog or reward window is up, so that one may open without lying on another.
bool IsScreenFree();
Task<> UntilScreenFree();

Task<> UntilHidden(QQuickItem* panel);
/// Opens, on a free screen, a panel that hides itself when the player closes it, and ends once it has.
Task<> ShowUntilClosed(QQuickItem* panel);
