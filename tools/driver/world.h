#pragma once

#include "driver/sandbox.h"
#include "platform/data/json.h"

/// Changes one fact of the device or the servers. Throws for an unknown name or a bad value.
void ChangeWorld(Sandbox& sandbox, const QString& name, const Json& value);

/// Reads "2025-03-03T14:37:10"; throws for anything else.
QDateTime ParseMoment(const QString& text);
