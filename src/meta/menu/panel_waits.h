#pragma once

#include "platform/time/task.h"
#include "ui/shell/screen_free.h"

class QQuickItem;

Task<> UntilScreenFree();

Task<> UntilHidden(QQuickItem* panel);
/// Opens, on a free screen, a panel that hides itself when the player closes it, and ends once it has.
Task<> ShowUntilClosed(QQuickItem* panel);
