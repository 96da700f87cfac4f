#pragma once

#include "platform/scene/properties.h"

/// A `REFERENCE` that the QML may leave out. It is null then, and once its object has died.
#define OPTIONAL_REFERENCE(Type, Name, name)                                                                       \
    Q_PROPERTY(Type* name READ Name WRITE Set##Name NOTIFY name##Changed FINAL)                                    \
    REFERENCE_MEMBERS(Type, Name, name)
