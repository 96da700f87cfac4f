#pragma once

#include "platform/time/task.h"

class QQuickItem;

Task<> UntilHidden(QQuickItem* panel);
/// Opens a panel that hides itself when the player closes it, and ends once it has.
Task<> ShowUntilClosed(QQuickItem* panel);
